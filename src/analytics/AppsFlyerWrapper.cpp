#include "analytics/AppsFlyerWrapper.h"

#include "analytics/Analytics.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/ServicesConfig.h"

using platform::Prefs;

bool AppsFlyerWrapper::IsFirstStart() { return !Prefs::HasKey(BeenStartedKey); }

void AppsFlyerWrapper::IsFirstStart(bool value) {
    if (value) {
        Prefs::DeleteKey(BeenStartedKey);
    } else {
        Prefs::SetInt(BeenStartedKey, 1);
    }
}

void AppsFlyerWrapper::OnSetMeInstance() { platform::SceneManager::DontDestroyOnLoad(&gameObject()); }

void AppsFlyerWrapper::Init() {
    AppsFlyerWrapper* self = Instance();
    self->initialized_ =
        Kestrune::Analytics::OnInitialized.Connect(self, [self] { self->InitializeWithDelay(); });
}

void AppsFlyerWrapper::InitializeWithDelay() {
    initialized_.Disconnect();
    StartRoutine(StartWithDelay());
}

// Debug output off, the keys from the services settings; a desktop has no
// tracking authorisation to wait for. Missing keys are said once, by name only.
void AppsFlyerWrapper::StartSdk() {
    const platform::ServicesConfig& config = platform::ServicesConfig::Current();
    if (config.attributionDevKey.empty() || config.attributionAppId.empty()) {
        platform::DebugLog::Warning(
            "AppsFlyer: analytics.appsFlyerDevKey or analytics.appsFlyerAppId is not set");
    }
    platform::DebugLog::Info("AppsFlyer started");
}

platform::Routine AppsFlyerWrapper::StartWithDelay() {
    co_await platform::WaitForSeconds{StartDelaySeconds};
    StartSdk();
    // With reporting off the first start stays unsent, for a later run to send.
    if (!platform::AnalyticsService::Enabled()) co_return;
    if (IsFirstStart()) {
        platform::AnalyticsService::Report("appsflyer", "af_complete_registration", {});
        IsFirstStart(false);
    } else {
        platform::AnalyticsService::Report("appsflyer", "af_login", {});
    }
}
