#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A message pushed from the cloud to the device.
struct RemoteMessage {
    std::string from;
    std::string messageId;
    std::string messageType;
};

// The cloud-messaging service. The desktop has none, so this stand-in hands
// out a registration token made up once per run (never a device identifier)
// and receives no messages; its dependencies are always available.
class CloudMessagingService {
public:
    static inline Event<std::string> TokenReceived;
    static inline Event<RemoteMessage> MessageReceived;

    static std::string CheckDependencies() { return "Available"; }
    // Answers with the token, or with nothing when the request failed.
    static void RequestToken(const std::function<void(std::optional<std::string>)>& answer);
    static void Reset();

private:
    static inline std::string token_;
};

}  // namespace platform
