/*
 * Decides when to ask for a rating, shows the panel and follows the answer. OnEnable restores the
 * star, date and try count; Open starts ShowC, which waits, checks CanShow again, records the
 * offer and then shows the panel. A star selects the good or the bad page, and ClickRate opens the
 * store page and, if that succeeds, ends further offers.
 */
#include "progression/RateUsController.h"

#include "analytics/FacebookController.h"
#include "core/TimeController.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "shell/LocalizatedText.h"

using platform::DeviceClock;
using platform::GameObject;

namespace {

constexpr int StarCount = 5;
constexpr int GoodFrom = 4;

void SetKey(const platform::Weak<LocalizatedText>& text, const std::string& key) {
    if (LocalizatedText* label = text.Get()) label->SetText(key);
}

}  // namespace

void RateUsController::OnEnable() {
    Star = SaveManager::LoadInt(StarKey, -1);
    // The minimum date lies so far back that the first offer is not held up by MinutesApart.
    lastMessageDate = SaveManager::LoadDate(MessageDateKey, platform::DateTime::MinValue());
    tryCount = SaveManager::LoadInt(TryCountKey, 0);
}

bool RateUsController::IsRated() { return SaveManager::LoadInt(RatedKey, 0) == 1; }

bool RateUsController::isActive() const {
    const GameObject* field = FieldGO.Get();
    return field != nullptr && field->ActiveSelf();
}

bool RateUsController::CanShow() const {
    const bool apart = DeviceClock::Now() - lastMessageDate >= platform::TimeSpan::FromMinutes(MinutesApart);
    // With no TimeController, time counts as running.
    const bool running = !TimeController::HasInstance() || !TimeController::Instance()->IsStoped();
    return !IsRated() && apart && tryCount < MaxTries && running;
}

void RateUsController::Open() {
    // The running check keeps a second call during the delay from starting another prompt.
    if (!CanShow() || showing_.IsRunning() || !IsActiveAndEnabled()) return;
    SetKey(Text, "RateText0");
    for (const auto& star : StarImages) {
        if (platform::Image* image = star.Get()) image->sprite = StarCommon;
    }
    showing_ = StartRoutine(ShowC());
}

platform::Routine RateUsController::ShowC() {
    co_await platform::WaitForSecondsRealtime{ShowDelaySeconds};
    // The state may have changed during the wait, for instance time may have been stopped; leaving
    // here uses up no try.
    if (!CanShow()) co_return;
    // Counted and dated when shown, not when answered, so a prompt closed without a star uses up a
    // try too.
    ++tryCount;
    SaveManager::SaveInt(TryCountKey, tryCount);
    lastMessageDate = DeviceClock::Now();
    SaveManager::SaveDate(MessageDateKey, lastMessageDate);
    SetShown(StartGO, true);
    SetShown(BadGO, false);
    SetShown(GoodGO, false);
    // A saved 4 or 5 goes straight to the good page, while a lower star starts over. This has to
    // follow the three resets above, which would undo the page it picks.
    if (Star >= GoodFrom) ClickStar(Star);
    ShowStorePage();
    SetShown(FieldGO, true);
}

// With no page in the settings the button says so instead of leading nowhere.
void RateUsController::ShowStorePage() {
    const bool hasPage = !platform::ServicesConfig::Current().storePageUrl.empty();
    if (platform::Button* button = RateButton.Get()) button->interactable = hasPage;
    SetKey(RateButtonText, hasPage ? "RateButton" : "RateNoStorePage");
}

void RateUsController::Close() { SetShown(FieldGO, false); }

void RateUsController::ClickStar(int star) {
    if (star < 1 || star > StarCount) return;
    Star = star;
    SaveManager::SaveInt(StarKey, star);
    SetShown(StartGO, false);
    for (int i = 0; i < StarCount; ++i) {
        // Stars count from 1 and images from 0, so star 3 fills images 0, 1 and 2.
        if (platform::Image* image = StarImages[i].Get()) image->sprite = i < star ? StarChosen : StarCommon;
    }
    const bool good = star >= GoodFrom;
    SetShown(BadGO, !good);
    SetShown(GoodGO, good);
    SetKey(Text, good ? "RateTextGood" : "RateTextBad");
}

void RateUsController::ClickLazy() { Close(); }

void RateUsController::ClickRate() {
    const std::string& url = platform::ServicesConfig::Current().storePageUrl;
    if (url.empty()) return;
    Close();
    // Stored only when the opener reports success, so a failed opening leaves later offers
    // possible.
    if (platform::UrlOpener::Open(url)) SaveManager::SaveInt(RatedKey, 1);
    FacebookController::ClickRate();
}
