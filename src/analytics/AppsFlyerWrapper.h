#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/events/Connection.h"
#include "platform/routine/Routine.h"

// The first attribution service: started a little after the advertising
// identifier is known, it receives the installation's first-start event
// once and the login event on every later run.
class AppsFlyerWrapper : public Singleton<AppsFlyerWrapper> {
public:
    static constexpr const char* BeenStartedKey = "ANALYTICS.BEEN_STARTED";
    static constexpr double StartDelaySeconds = 2;

    // True while the installation has not sent its first-start event.
    static bool IsFirstStart();
    static void IsFirstStart(bool value);

    // Makes sure the component exists and starts it once start-up completes.
    static void Init();
    void InitializeWithDelay();

protected:
    void OnSetMeInstance() override;

private:
    platform::Routine StartWithDelay();
    static void StartSdk();

    platform::Connection initialized_;
};
