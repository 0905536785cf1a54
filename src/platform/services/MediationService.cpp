/*
 * Simulates a rewarded-video service on one static State holding the settings, the units and the
 * player on screen. Initialize and LoadRewarded only start delayed routines on MediationRunner,
 * which come back through FinishInitialize and FinishLoad to raise the events. ShowRewarded spends
 * a ready video and gives the player callbacks that lead to OnFinished or OnClosed. The key must
 * be set before Initialize, and a screen builder before a show.
 */
#include "platform/services/MediationService.h"

#include <map>

#include "platform/log/DebugLog.h"
#include "platform/random/Random.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/services/MediationRunner.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/services/ServicesConfig.h"

namespace platform {
namespace {

struct Unit {
    RoutineHandle load;
    bool ready = false;
};

struct State {
    std::string sdkKey;
    bool initialized = false;
    double loadDelaySeconds = 0;
    double failureRate = 0;
    double videoSeconds = ServicesConfig::DefaultVideoSeconds;
    std::map<std::string, Unit> units;
    Weak<RewardedVideoPlayer> showing;
};

State& Current() {
    static State state;
    return state;
}

MediationService::ScreenBuilder& Builder() {
    static MediationService::ScreenBuilder builder;
    return builder;
}

// A rate of 0 or 1 draws nothing, so runs without failures keep the game's
// random sequence untouched.
bool LoadFails(double rate) {
    if (rate <= 0) return false;
    if (rate >= 1) return true;
    return Random::Value() < rate;
}

}  // namespace

void MediationService::SetScreenBuilder(ScreenBuilder builder) { Builder() = std::move(builder); }

void MediationService::SetSdkKey(const std::string& key) { Current().sdkKey = key; }

void MediationService::Initialize() {
    State& state = Current();
    if (state.sdkKey.empty()) {
        DebugLog::Error("MediationService: no SDK key, the service stays off");
        return;
    }
    const ServicesConfig& config = ServicesConfig::Current();
    Configure(config.loadDelaySeconds, config.failureRate, config.videoSeconds);
    MediationRunner::Get().InitializeLater();
}

void MediationService::Configure(double loadDelaySeconds, double failureRate,
                                 double videoSeconds) {
    State& state = Current();
    state.loadDelaySeconds = loadDelaySeconds;
    state.failureRate = failureRate;
    state.videoSeconds = videoSeconds;
}

bool MediationService::IsInitialized() { return Current().initialized; }

void MediationService::FinishInitialize() {
    Current().initialized = true;
    SdkInitialized.Raise();
}

void MediationService::LoadRewarded(const std::string& unit) {
    State& state = Current();
    Unit& slot = state.units[unit];
    // A second request during a load is dropped, so one answer serves both.
    if (slot.load.IsRunning()) return;
    slot.load = MediationRunner::Get().LoadLater(unit, state.loadDelaySeconds);
}

void MediationService::FinishLoad(const std::string& unit) {
    State& state = Current();
    Unit& slot = state.units[unit];
    // Checked when the answer is due, not when the load is asked for, so a load started early
    // still succeeds if initialization ends first.
    if (!state.initialized) {
        RewardedLoadFailed.Raise(unit, ErrorNotInitialized);
    } else if (slot.ready || !LoadFails(state.failureRate)) {
        // A unit already ready gets here without calling LoadFails, so a repeated load neither
        // loses the video nor draws a random number. The flag is set before the event, so a
        // listener can show the video at once.
        slot.ready = true;
        RewardedLoaded.Raise(unit);
    } else {
        RewardedLoadFailed.Raise(unit, ErrorNoFill);
    }
}

bool MediationService::IsReady(const std::string& unit) {
    const State& state = Current();
    // Uses find, as indexing would add an entry for a unit that was only asked about.
    auto it = state.units.find(unit);
    return state.initialized && it != state.units.end() && it->second.ready;
}

bool MediationService::IsShowing() { return Current().showing.Get() != nullptr; }

void MediationService::ShowRewarded(const std::string& unit) {
    State& state = Current();
    if (IsShowing()) {
        RewardedFailedToDisplay.Raise(unit, ErrorAlreadyShowing);
        return;
    }
    if (!IsReady(unit)) {
        RewardedFailedToDisplay.Raise(unit, ErrorNotReady);
        return;
    }
    // Spent before the screen is built, so a show that fails for want of a screen also needs a new
    // load.
    state.units[unit].ready = false;
    RewardedVideoPlayer* player = Builder() ? Builder()() : nullptr;
    if (player == nullptr) {
        RewardedFailedToDisplay.Raise(unit, ErrorNoScreen);
        return;
    }
    // Set before the event, so listeners already see IsShowing as true.
    state.showing = player;
    RewardedDisplayed.Raise(unit);
    // The callbacks hold their own copy of the unit, since they run long after this call returns.
    player->Play(state.videoSeconds, {
                                         [unit] { RewardedClicked.Raise(unit); },
                                         [unit] { OnFinished(unit); },
                                         [unit] { OnClosed(unit); },
                                     });
}

void MediationService::OnFinished(const std::string& unit) {
    RewardedReceivedReward.Raise(unit, Reward());
    OnClosed(unit);
}

void MediationService::OnClosed(const std::string& unit) {
    // The screen goes first, so a RewardedHidden listener can start the next show without
    // ErrorAlreadyShowing.
    CloseScreen();
    RewardedHidden.Raise(unit);
}

void MediationService::CloseScreen() {
    if (RewardedVideoPlayer* player = Current().showing.Get()) Destroy(&player->gameObject());
    Current().showing.Reset();
}

void MediationService::Reset() {
    State& state = Current();
    // Stopped before the state is replaced, or a pending load would later report into the fresh
    // state.
    for (auto& [unit, slot] : state.units) slot.load.Stop();
    CloseScreen();
    state = State{};
}

}  // namespace platform
