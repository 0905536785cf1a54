#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

// Our stand-in for the social network's app-events SDK: initialisation with
// a completion callback (delivered at once, on the main thread), the app
// activation (a session start) and named events with an optional value to
// sum, all written through the analytics journal as service "facebook".
// The value to sum travels as the parameter "_valueToSum".
class SocialNetworkSdk {
public:
    static constexpr const char* Service = "facebook";

    static bool IsInitialized() { return initialized_; }
    static void Init(const std::function<void()>& done);
    static void ActivateApp();
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            AnalyticsEvent::Json parameters);
    static void Reset() { initialized_ = false; }

private:
    static inline bool initialized_ = false;
};

}  // namespace platform
