#pragma once

#include <functional>
#include <string>

#include "platform/events/Connection.h"
#include "platform/scene/Object.h"

// A platform's local reminders and its cloud-messaging token.
class IPushNotificationsImpl {
public:
    virtual ~IPushNotificationsImpl() = default;

    // Adds a handler of the token's arrival; dropping the connection removes it.
    [[nodiscard]] virtual platform::Connection OnDeviceTokenRetrieved(
        const platform::Object* owner, std::function<void(std::string)> handler) = 0;
    // Empty until the token has arrived.
    virtual const std::string& DeviceToken() const = 0;
    // Cancels everything, sets up the channel (isLoad: it exists already) and asks for the token.
    virtual void Init(bool isLoad) = 0;
    // Schedules one reminder time seconds from now; the title is not shown.
    virtual void Create(const std::string& title, const std::string& body, int time) = 0;
    // Cancels every scheduled and shown reminder.
    virtual void Clear() = 0;
};
