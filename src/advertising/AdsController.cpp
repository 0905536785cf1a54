/*
 * Carries a request for a rewarded advertisement through to its reward. ShowAd keeps the type and
 * the course in static buffers; when the adapter reports a reward, OnAdCompleted reads them back,
 * saves the time and the total, grants, and raises AdCompleted. Availability is a cached flag,
 * refreshed at a request and by a poll each second while nothing is available, and a change is
 * pushed to the registered buttons. The static methods run without an instance, but the poll, the
 * buttons and the adapter's subscriptions need one.
 */
#include "advertising/AdsController.h"

#include <algorithm>
#include <cctype>

#include "advertising/AppovinController.h"
#include "analytics/FacebookController.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "end_of_life/GameOver.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "shell/Settings.h"
#include "shell/LocalizatedText.h"

using platform::DeviceClock;

namespace {

// Placements are the type's name in lower case ("study", "roulette", ...).
std::string Placement(AdType type) {
    std::string name = AdTypeName(type);
    // The character passes as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Removes the entry and, in the same pass, the references whose object has died, so the lists do
// not gather dead ones.
template <class T>
void Drop(std::vector<platform::Weak<T>>& list, T* entry) {
    std::erase_if(list, [entry](const platform::Weak<T>& w) { return !w || w.Get() == entry; });
}

}  // namespace

void AdsController::ShowAd(AdType type, Study* study) {
    // Both buffers are set before anything else, since OnAdCompleted takes no arguments and in
    // cheat mode runs inside this very call.
    adTypeBuffer = type;
    studyBuffer = study;
    // The cheat mode grants without any advertisement.
    if (Settings::IsCheat()) {
        OnAdCompleted();
        return;
    }
    // The poll stops once an advertisement is available, so the cached flag may be out of date by
    // the time of a request.
    CheckCurrentAvailability();
    if (isAdAvailable) {
        // Paused first: a show may end, and resume it, before it returns.
        Settings::SetMusicPause(true);
        AppovinController::ShowAd(Placement(type));
        return;
    }
    if (HasInstance()) {
        if (platform::GameObject* notice = Instance()->NoAdsGO.Get()) notice->SetActive(true);
    }
    AdFailed.Raise(type);
}

void AdsController::OnAdCompleted() {
    Settings::SetMusicPause(false);
    // Copied because a grant or a listener may start a new request that overwrites the buffer; the
    // event must still carry the type that was rewarded.
    const AdType type = adTypeBuffer;
    // Saved before Grant: the Work reward starts the cooldown display, which computes its wait
    // from this saved time.
    SaveManager::SaveAdsLastTime(type, DeviceClock::Now());
    SaveManager::SaveAdsTotalCount(SaveManager::LoadAdsTotalCount() + 1);
    Grant(type);
    AdCompleted.Raise(type);
}

void AdsController::Grant(AdType type) {
    switch (type) {
        case AdType::Study: GrantStudy(); break;
        case AdType::Health: Player::Instance()->AddHealth(StatReward); break;
        case AdType::Mood: Player::Instance()->AddMood(StatReward); break;
        case AdType::Resuscitation:
            ResuscitationAds(ResuscitationAds() + 1);
            GameOver::UpdateAdsCount();
            break;
        case AdType::Work:
            Player::Instance()->AddWorkTime(WorkTimeRewardMinutes);
            if (HasInstance()) Instance()->StartSwapWorkIcons();
            break;
        case AdType::Cat: CatAds(CatAds() + 1); break;
        case AdType::Dog: DogAds(DogAds() + 1); break;
        case AdType::Parrot: ParrotAds(ParrotAds() + 1); break;
        case AdType::Forced: Player::Instance()->AddMoney(1); break;
        case AdType::Roulette:
            if (Roulette::HasInstance()) Roulette::Instance()->AdComplete();
            break;
        case AdType::Slot:
            if (SlotController::HasInstance()) SlotController::Instance()->AdComplete();
            break;
        // The roulette, the slot machine and the free-money panel grant their
        // own rewards on AdCompleted; None grants nothing.
        default: break;
    }
}

// One watched advertisement counts as one month of the course, without its fee.
void AdsController::GrantStudy() {
    // With a startMonth of 12, an exp of 11 becomes 12, is saved, and then completes the course.
    // The new exp is saved before CompliteStudy runs.
    Study* study = studyBuffer;
    if (study == nullptr) return;
    study->exp += 1;
    SaveManager::SaveExperience(study->CommonKey(), study->exp);
    if (study->exp >= study->startMonth) ItemsController::CompliteStudy(study);
}

// Acts on changes only. The flag starts as true, so a first check that finds no advertisement
// counts as a change and can start the poll.
void AdsController::CheckCurrentAvailability() {
    const bool available = AppovinController::IsAdAvailable();
    if (available == isAdAvailable) return;
    // Set before the routine starts and the event is raised: the poll calls this method again, and
    // a nested call must find nothing changed and return.
    isAdAvailable = available;
    if (available && CheckingAd.IsRunning()) {
        CheckingAd.Stop();
        CheckingAd = {};
    } else if (!available && !CheckingAd.IsRunning() && HasInstance()) {
        CheckingAd = Instance()->StartRoutine(CheckingAdRoutine());
    }
    AdAvailabilityChanged.Raise();
    if (HasInstance()) Instance()->OnAdAvailabilityChanged();
}

// The loop has no exit of its own; CheckCurrentAvailability stops it through the CheckingAd handle
// when an advertisement becomes available.
platform::Routine AdsController::CheckingAdRoutine() {
    while (true) {
        CheckCurrentAvailability();
        co_await platform::WaitForSecondsRealtime{1};
    }
}

// Measures how long there was no advertisement: lost at 10 and back at 14.5 reports 4.5 seconds. A
// gap of one second or less is not reported, and its start is overwritten by the next loss.
void AdsController::OnAdAvailabilityChanged() {
    const double now = platform::GameTime::Time();
    if (!isAdAvailable) {
        timeStartWithoutAd = now;
    } else if (timeStartWithoutAd > -1 && now - timeStartWithoutAd > 1) {
        FacebookController::AdStartAvailable(static_cast<float>(now - timeStartWithoutAd));
        timeStartWithoutAd = -1;
    }
    ApplyToButtons();
}

void AdsController::ApplyToButtons() {
    for (const auto& entry : ButtonsToHideIfNoAds) {
        platform::GameObject* button = entry.Get();
        if (button != nullptr && button->ActiveSelf() != isAdAvailable) {
            button->SetActive(isAdAvailable);
        }
    }
    for (const auto& entry : ButtonsToDisableIfNoAds) {
        if (platform::Button* button = entry.Get()) button->interactable = isAdAvailable;
    }
}

// Dropping the button before adding it keeps a repeated registration from listing it twice.
void AdsController::RegisterHideIfNoAds(platform::GameObject* button) {
    Drop(ButtonsToHideIfNoAds, button);
    ButtonsToHideIfNoAds.emplace_back(button);
    ApplyToButtons();
}

// The button keeps the state it has now: one hidden for lack of advertisements stays hidden until
// its owner shows it.
void AdsController::UnregisterHideIfNoAds(platform::GameObject* button) {
    Drop(ButtonsToHideIfNoAds, button);
}

void AdsController::RegisterDisableIfNoAds(platform::Button* button) {
    Drop(ButtonsToDisableIfNoAds, button);
    ButtonsToDisableIfNoAds.emplace_back(button);
    ApplyToButtons();
}

void AdsController::UnregisterDisableIfNoAds(platform::Button* button) {
    Drop(ButtonsToDisableIfNoAds, button);
}

// A request during the cooldown is ignored quietly, with no notice and no AdFailed.
void AdsController::ShowWorkAd() {
    if (IsWorkAdAvailable()) ShowAd(AdType::Work);
}

bool AdsController::IsWorkAdAvailable() const { return WorkAdSecondsLeft() <= 0; }

// With the last advertisement at 12:00 and a cooldown of 30 minutes, 12:10 gives 1200 and 12:45
// gives -900. Callers must accept a negative result as ready.
double AdsController::WorkAdSecondsLeft() const {
    const platform::DateTime next =
        SaveManager::LoadAdsLastTime(AdType::Work).AddMinutes(workAdCooldownMinutes);
    return (next - DeviceClock::Now()).TotalSeconds();
}

void AdsController::OnEnable() {
    if (WorkAdSecondsLeft() > 0) {
        StartSwapWorkIcons();
    } else if (LocalizatedText* label = localizatedText.Get()) {
        label->SetText(WorkReadyKey);
    }
    // The link from the adapter's reward to the grant. It lasts only while this object is enabled,
    // so enabling it again does not grant twice.
    KeepWhileEnabled(AppovinController::AdCompleted.Connect(this, [] { OnAdCompleted(); }));
    // A video closed early must not leave the game silent for good.
    KeepWhileEnabled(AppovinController::AdClosed.Connect(this, [] { Settings::SetMusicPause(false); }));
}

// The earlier wait is stopped first; left running, it would show the ready face before the new
// cooldown ended.
void AdsController::StartSwapWorkIcons() {
    swapWorkIcons_.Stop();
    swapWorkIcons_ = StartRoutine(SwapWorkIcons());
}

platform::Routine AdsController::SwapWorkIcons() {
    ShowWorkFace(false);
    // The time left can already be negative here, so the wait is clamped to 0.
    co_await platform::WaitForSecondsRealtime{std::max(0.0, WorkAdSecondsLeft())};
    ShowWorkFace(true);
}

void AdsController::ShowWorkFace(bool ready) {
    if (LocalizatedText* label = localizatedText.Get()) {
        label->SetText(ready ? WorkReadyKey : WorkCooldownKey);
    }
    if (platform::GameObject* face = workHasAdGO.Get()) face->SetActive(ready);
    if (platform::GameObject* face = workNotAdGO.Get()) face->SetActive(!ready);
}

// These counter pairs keep no copy here: each read and write goes to SaveManager, so
// CatAds(CatAds() + 1) is a saved increment.
int AdsController::CatAds() { return SaveManager::LoadAdsCount(AdType::Cat); }

void AdsController::CatAds(int count) { SaveManager::SaveAdsCount(AdType::Cat, count); }

int AdsController::DogAds() { return SaveManager::LoadAdsCount(AdType::Dog); }

void AdsController::DogAds(int count) { SaveManager::SaveAdsCount(AdType::Dog, count); }

int AdsController::ParrotAds() { return SaveManager::LoadAdsCount(AdType::Parrot); }

void AdsController::ParrotAds(int count) { SaveManager::SaveAdsCount(AdType::Parrot, count); }

int AdsController::ResuscitationAds() { return SaveManager::LoadAdsCount(AdType::Resuscitation); }

void AdsController::ResuscitationAds(int count) {
    SaveManager::SaveAdsCount(AdType::Resuscitation, count);
}
