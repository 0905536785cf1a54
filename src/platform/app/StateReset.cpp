/*
 * Puts the engine's process-wide state back to its starting point, so a fresh run can begin in the
 * same process. Run resets the engine first and then calls the added resets, which therefore find
 * the scene, the store and the services already cleared. New static state in the engine belongs in
 * ResetEngine; other subsystems register theirs by name through Add.
 */
#include "platform/app/StateReset.h"

#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/SocialNetworkSdk.h"
#include "platform/app/App.h"
#include "platform/app/AppFocus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/CloudMessagingService.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/MediationService.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/UiSystem.h"

namespace platform {
namespace {

// A vector and not a map, so that resets run in the order their names were first added.
std::vector<std::pair<std::string, std::function<void()>>>& Added() {
    static std::vector<std::pair<std::string, std::function<void()>>> resets;
    return resets;
}

// Handlers left from before could refer to objects that are gone, so each of these events is
// emptied.
void ClearMediationEvents() {
    MediationService::SdkInitialized.Clear();
    MediationService::RewardedLoaded.Clear();
    MediationService::RewardedLoadFailed.Clear();
    MediationService::RewardedFailedToDisplay.Clear();
    MediationService::RewardedDisplayed.Clear();
    MediationService::RewardedClicked.Clear();
    MediationService::RewardedHidden.Clear();
    MediationService::RewardedReceivedReward.Clear();
}

}  // namespace

void StateReset::Run() {
    ResetEngine();
    // A reset must not add a new name while this runs: a growing vector would invalidate the loop.
    for (const auto& [name, reset] : Added()) reset();
}

void StateReset::Add(const std::string& name, std::function<void()> reset) {
    for (auto& [known, existing] : Added()) {
        if (known == name) {
            // Replaced in place, so a subsystem that registers twice is reset once and keeps its
            // position.
            existing = std::move(reset);
            return;
        }
    }
    Added().emplace_back(name, std::move(reset));
}

void StateReset::ResetEngine() {
    // Objects first: their destroy hooks may still stop sounds or write keys.
    SceneLoop::RunDeferredDestroys();
    SceneManager::Reset();
    RoutineScheduler::StopAll();
    MediationService::Reset();
    AnalyticsService::Reset();
    SocialNetworkSdk::Reset();
    ClearMediationEvents();
    ServicesConfig::Reset();
    UrlOpener::Reset();
    LocalNotifications::Reset();
    CloudMessagingService::Reset();
    Input::Reset();
    InputField::ClearFocus();
    UiSystem::SetScreenSize(UiSystem::DefaultWidth, UiSystem::DefaultHeight);
    // Use comes before DeleteAll so that the clearing does not act on a store handed in earlier.
    Prefs::Use(nullptr);
    Prefs::DeleteAll();
    GameTime::Reset();
    DeviceClock::UseSystem();
    Random::Reset();
    AudioSystem::Shutdown();
    // Cleared after the steps above, so messages they logged go too; an added reset runs later and
    // its messages stay.
    DebugLog::Clear();
    DebugLog::SetVerbose(false);
    App::ClearStartupNotice();
    AppFocus::Reset();
    DataFile::SetRoot({});
    SpriteLibrary::SetRoot({});
    FontLibrary::UseFaces(FontFaces::Default());
}

}  // namespace platform
