#pragma once

#include <functional>
#include <optional>
#include <string>

// Registration with the cloud-messaging service. Remote messages are only
// logged; the token itself never reaches the log.
class CloudMessaging {
public:
    static void Init();
    // Answers with the registration token, or with nothing when the request failed.
    static void GetDeviceTokenAsync(std::function<void(std::optional<std::string>)> answer);
    static bool IsInitialized() { return initialized_; }
    static void Reset() { initialized_ = false; }

private:
    static void Initialize();

    static inline bool initialized_ = false;
};
