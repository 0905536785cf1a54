/*
 * Declares the desktop form of IPushNotificationsImpl, which holds the channel, the last token
 * received and the event that announces it. A user connects a handler, calls Init, then Create for
 * each reminder and Clear to cancel them.
 */
#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "platform/services/LocalNotificationService.h"
#include "services/push/IPushNotificationsImpl.h"

// Reminders on the local-notification service of this run (the desktop
// session's timers, or a recording one), with the cloud-messaging token.
class DesktopPushNotificationsImpl : public IPushNotificationsImpl {
public:
    static inline const std::string SmallIcon = "small_icon";
    static inline const std::string LargeIcon = "large_icon";

    platform::Connection OnDeviceTokenRetrieved(const platform::Object* owner,
                                                std::function<void(std::string)> handler) override;
    const std::string& DeviceToken() const override { return _deviceToken; }
    void Init(bool isLoad) override;
    void Create(const std::string& title, const std::string& body, int time) override;
    void Clear() override;

    const platform::NotificationChannel& MainChannel() const { return _mainChannel; }

private:
    static platform::NotificationChannel ConfiguredChannel();

    platform::Event<std::string> _onDeviceTokenRetrieved;
    std::string _deviceToken;
    platform::NotificationChannel _mainChannel;
    // The token request holds only a weak copy, so the flag dies with this object and a late reply
    // is dropped. Its value is not read, only whether it still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
