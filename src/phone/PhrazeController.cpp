/*
 * Runs a speech bubble that says a series of phrases about one stat, health or mood. Open picks
 * the stat and starts the series; ReOpen chooses the next phrase, plays the opening and starts a
 * timer that clicks the bubble if nobody does. Click hides the bubble and schedules what follows:
 * the next phrase soon, or a new series after a longer pause. The phase names the phrase to say
 * next, not the one on show, and Close stops all the timers.
 */
#include "phone/PhrazeController.h"

#include <algorithm>
#include <cmath>

#include "economy/DebuffManager.h"
#include "phone/MessageController.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "sound/SoundBank.h"

using platform::NextFrame;
using platform::Routine;
using platform::Vec2;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;

namespace {

constexpr float SlidingDistance = 10;
constexpr double ShowSeconds = 6;
constexpr double NextPhraseSeconds = 0.5;
constexpr double NextCycleSeconds = 4;
// Summed frame times can fall a hair short of a step's length; without this slack that would cost
// an extra frame.
constexpr double TimeEpsilon = 1e-6;

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void PhrazeController::Awake() { instance_ = this; }

void PhrazeController::OnEnable() {
    if (BubbleGO) BubbleGO->SetActive(false);
}

bool PhrazeController::IsShown() const { return BubbleGO && BubbleGO->ActiveInHierarchy(); }

std::string PhrazeController::ShownText() const { return PhrazeText ? PhrazeText->text : ""; }

void PhrazeController::StopAll() {
    StopRoutine(delayRoutine_);
    StopRoutine(openRoutine_);
    StopRoutine(waitRoutine_);
    StopRoutine(autoRoutine_);
}

void PhrazeController::Open(Stat stat) {
    statBuffer = stat;
    phrazePhaze = PhrazePhaze::Debaff;
    ReOpen();
}

const Debaff* PhrazeController::HurtingDebaff() const {
    if (!DebuffManager::HasInstance()) return nullptr;
    const bool isHealth = statBuffer == Stat::Health;
    for (const Debaff* debaff : DebuffManager::Instance()->GetActiveDebaffs(false)) {
        // The first match wins, so the manager's order decides which debuff is spoken of.
        if (debaff->forHealth == isHealth) return debaff;
    }
    return nullptr;
}

void PhrazeController::Say(const std::string& key, bool warning) {
    key_ = key;
    warning_ = warning;
    if (PhrazeText) {
        PhrazeText->text = LocalizationController::GetText(key);
        PhrazeText->color = warning ? ColorRed : platform::Color{0, 0, 0, 1};
    }
}

// With a debuff the series is its message, the faster-drop warning, then a usual phrase; without
// one it is the usual phrase alone. The debuff is looked up just at the start, so the second
// warning comes even if it has ended since.
void PhrazeController::ChoosePhraze() {
    if (phrazePhaze == PhrazePhaze::Debaff) {
        if (const Debaff* hurting = HurtingDebaff()) {
            Say(hurting->messageKey, true);
            phrazePhaze = PhrazePhaze::Debaff2;
            return;
        }
        phrazePhaze = PhrazePhaze::Usual;
    }
    if (phrazePhaze == PhrazePhaze::Debaff2) {
        Say(statBuffer == Stat::Health ? healthDropFasterKey : moodDropFasterKey, true);
        phrazePhaze = PhrazePhaze::Usual;
    } else {
        Say(MessageController::GetKeyMessage(statBuffer, true), false);
        phrazePhaze = PhrazePhaze::Debaff;
    }
}

void PhrazeController::ReOpen() {
    ChoosePhraze();
    // A previous opening must stop first, or two routines would set the scale at once.
    StopRoutine(openRoutine_);
    openRoutine_ = StartRoutine(OpenC());
    StopRoutine(autoRoutine_);
    autoRoutine_ = StartRoutine(AutoC());
}

bool PhrazeController::IsSliding() const {
    return ContentRT && std::abs(ContentRT->Transform().anchoredPosition.x) > SlidingDistance;
}

Routine PhrazeController::OpenC() {
    if (IsSliding()) {
        // Hidden while the content is more than 10 from its place on either side, and shown once
        // it has arrived.
        if (BubbleGO) BubbleGO->SetActive(false);
        co_await platform::WaitWhile{[this] { return IsSliding(); }};
    }
    Settings::SoundBack(SoundBank::Get().messagePop, 1);
    // Set before the bubble appears, so it does not flash at its old size.
    if (SayRT) SayRT->Transform().scale = scale0;
    if (BubbleGO) BubbleGO->SetActive(true);
    const Vec2 keys[] = {scale0, scale1, scale2, scale3};
    const float times[] = {t1, t2, t3};
    for (int i = 0; i < 3; ++i) {
        double elapsed = 0;
        while (elapsed < times[i] - TimeEpsilon) {
            co_await NextFrame{};
            elapsed += platform::GameTime::DeltaTime();
            const float t = std::clamp(static_cast<float>(elapsed / times[i]), 0.0f, 1.0f);
            if (SayRT) SayRT->Transform().scale = Lerp(keys[i], keys[i + 1], t);
        }
        // Lands exactly on the key, whatever the last frame's length.
        if (SayRT) SayRT->Transform().scale = keys[i + 1];
    }
}

Routine PhrazeController::AutoC() {
    // Runs from ReOpen, so time spent waiting for the slide counts too.
    co_await WaitForSecondsRealtime{ShowSeconds};
    // Click stops this very routine, so nothing should follow the call.
    Click();
}

void PhrazeController::Click() {
    StopAll();
    // A click on a hidden bubble skips the pause and says the next phrase at once.
    if (!IsShown()) {
        ReOpen();
        return;
    }
    BubbleGO->SetActive(false);
    // Back at Debaff means the usual phrase was just said and the series is over.
    if (phrazePhaze != PhrazePhaze::Debaff) {
        delayRoutine_ = StartRoutine(ReOpenC(NextPhraseSeconds));
    } else {
        waitRoutine_ = StartRoutine(NextCycleC());
    }
}

Routine PhrazeController::ReOpenC(double realSeconds) {
    co_await WaitForSecondsRealtime{realSeconds};
    ReOpen();
}

Routine PhrazeController::NextCycleC() {
    co_await WaitForSeconds{NextCycleSeconds};
    // The content may have been hidden during the pause; then the series ends here.
    if (ContentRT && ContentRT->ActiveInHierarchy()) ReOpen();
}

void PhrazeController::Close() {
    StopAll();
    if (BubbleGO) BubbleGO->SetActive(false);
}
