/*
 * Forwards app events to AnalyticsService::Report under one service name; Init sets a flag and
 * calls back, and reporting does not depend on it.
 */
#include "platform/analytics/SocialNetworkSdk.h"

#include "platform/analytics/AnalyticsService.h"

namespace platform {

void SocialNetworkSdk::Init(const std::function<void()>& done) {
    initialized_ = true;
    if (done) done();
}

void SocialNetworkSdk::ActivateApp() { AnalyticsService::Report(Service, "fb_mobile_activate_app", {}); }

void SocialNetworkSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   AnalyticsEvent::Json parameters) {
    // Null or another non-object value becomes an empty object, so the sum below can be stored
    // under a key.
    if (!parameters.is_object()) parameters = AnalyticsEvent::Json::object();
    if (valueToSum) parameters["_valueToSum"] = *valueToSum;
    AnalyticsService::Report(Service, name, std::move(parameters));
}

}  // namespace platform
