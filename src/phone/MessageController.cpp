/*
 * Drives two speech bubbles, the pop-up message and the parrot's, each as a small state machine of
 * routines. Every text for the pop-up ends in the string overload of ShowMessage, which stops the
 * running routines, measures the label through Size and starts OpenC; CloseMessage swaps that for
 * CloseC, which fades the bubble and hides it. The key last shown is kept beside the text, so that
 * Relocalize can rewrite a visible bubble when the language changes. ParrotTimerC runs from
 * OnEnable on and opens the parrot's bubble only while the pop-up is hidden.
 */
#include "phone/MessageController.h"

#include <algorithm>
#include <array>

#include "core/Player.h"
#include "platform/random/Random.h"
#include "shell/Settings.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "shell/LocalizationTextRecord.h"
#include "tutorial/TutorController.h"

using platform::Color;
using platform::GameObject;
using platform::GameTime;
using platform::Image;
using platform::NextFrame;
using platform::Routine;
using platform::Text;
using platform::Vec2;
using platform::WaitForSeconds;

namespace {

// The text box starts small so that its preferred width is the one-line width.
constexpr Vec2 TextBoxStart{100, 40};
constexpr float OneLinePadding = 20;
constexpr float OneLineHeight = 40;
// Text above this height gets an extra half margin, so tall bubbles breathe.
constexpr float TallText = 80;
constexpr float LowStat = 25;
constexpr float HalfStat = 50;
constexpr double ParrotRetrySeconds = 1;

Color Transparent(Color color) {
    color.a = 0;
    return color;
}

// Summed frame times drift; a step this close to its end is done.
constexpr double TimeEpsilon = 1e-6;

// How far a timed step has come, 0 … 1; a step of no duration is done at once.
float Fraction(double elapsed, float duration) {
    // Tested before the division, so a duration of 0 returns 1 here and is never divided by.
    if (elapsed >= duration - TimeEpsilon) return 1;
    return static_cast<float>(elapsed / duration);
}

// True only on the step that crosses the threshold: with 50, a change from 60 to 50 gives false,
// 50 to 49 gives true, and 49 to 40 gives false again, so a stat that stays low does not repeat
// its message.
bool FellBelow(float threshold, float lastValue, float newValue) {
    return lastValue >= threshold && newValue < threshold;
}

// The level word of a comment key: "100" above 75, "75" above 50, "50" above 25.
std::string LevelWord(float value) {
    if (value > 75) return "100";
    if (value > 50) return "75";
    if (value > 25) return "50";
    return "25";
}

}  // namespace

void MessageController::OnEnable() {
    instance_ = this;
    // The scene's own colours are the opaque state that ShowMessage restores and CloseC fades
    // from, so they must be read before CloseMessage starts a fade.
    if (SayImage) colorSay = SayImage->color;
    if (MessageText) colorText = MessageText->color;
    colorSayT = Transparent(colorSay);
    colorTextT = Transparent(colorText);
    CloseMessage();
    parrotTimerRoutine_ = StartRoutine(ParrotTimerC());
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] { Relocalize(); }));
}

// Pop-up.

void MessageController::ShowMessage(const std::string& text, bool fromTutor) {
    // While a tutorial step is on screen only the tutor speaks.
    if (!fromTutor && TutorController::IsTutorialNow()) return;
    // A text given as it is has no key. Clearing the old one keeps Relocalize from replacing this
    // text with the previous message.
    shownKey_.clear();
    // Both routines must stop first: a fade left running would go on dimming the new bubble and
    // hide it at its end.
    StopRoutine(openRoutine_);
    StopRoutine(closeRoutine_);
    SetShown(MessageGO, false);
    // A fade, finished or cut short, leaves the colours partly or fully transparent.
    SetColors(colorSay, colorText);
    // By now the old bubble is already hidden, which is how an empty text acts as a plain hide.
    if (text.empty() || !MessageText) return;
    MessageText->text = text;
    Size(MessageText.Get(), SayImage.Get(),
         {maxTextWidth, minSayWidth, AddSayWidth, AddSayHeight});
    // The tutor's line goes on by the tutorial's own tap areas.
    SetTappable(!fromTutor);
    openRoutine_ = StartRoutine(OpenC());
    if (!clip.empty()) Settings::SoundBack(clip[platform::Random::Range(0, static_cast<int>(clip.size()))], 1);
}

void MessageController::ShowMessage(const LocalizationTextRecord& record, bool fromTutor) {
    if (fromTutor) {
        ShowMessage(LocalizationController::GetText(record.key), true);
        return;
    }
    ShowMessageKey(record.key);
}

void MessageController::ShowMessageKey(const std::string& key, LocalizeType table) {
    ShowMessage(LocalizationController::GetText(key, table), false);
    // Set after the call, because ShowMessage clears shownKey_.
    shownKey_ = key;
    shownTable_ = table;
}

// Rewrites only bubbles that are on screen and came from a key, and measures them again, since a
// translation can be wider or wrap onto more lines.
void MessageController::Relocalize() {
    if (isActive() && !shownKey_.empty() && MessageText) {
        MessageText->text = LocalizationController::GetText(shownKey_, shownTable_);
        Size(MessageText.Get(), SayImage.Get(), {maxTextWidth, minSayWidth, AddSayWidth, AddSayHeight});
    }
    if (isActiveParrot() && !parrotKey_.empty() && ParrotText) {
        ParrotText->text = LocalizationController::GetText(parrotKey_);
        Size(ParrotText.Get(), ParrotSayImage.Get(),
             {ParrotMaxTextWidth, ParrotMinSayWidth, ParrotAddSayWidth, ParrotAddSayHeight});
    }
}

void MessageController::ShowMessage(Stat stat, float lastValue, float newValue) {
    if (stat == Stat::Money) return;
    const bool isHealth = stat == Stat::Health;
    // The lower threshold is tested first, so a drop from 60 to 20, which crosses both, shows only
    // a line for 25.
    if (FellBelow(LowStat, lastValue, newValue)) {
        ShowRandomKey(isHealth ? keysHealth25 : keysMood25);
    } else if (FellBelow(HalfStat, lastValue, newValue)) {
        ShowRandomKey(isHealth ? keysHealth50 : keysMood50);
    }
}

void MessageController::ShowRandomKey(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    const std::string& key = keys[platform::Random::Range(0, static_cast<int>(keys.size()))];
    ShowMessageKey(key);
}

// Builds keys from the stat, its level and a number. A mood of 60 gives the stem "Mood75" and a
// pick from "Mood75_01" and "Mood75_02"; with all set, "Mood75_11" to "Mood75_15" join the draw,
// making seven.
std::string MessageController::GetKeyMessage(Stat stat, bool all) {
    const bool isHealth = stat == Stat::Health;
    const float value = isHealth ? Player::Health() : Player::Mood();
    const std::string stem = std::string(isHealth ? "Health" : "Mood") + LevelWord(value);
    std::vector<std::string> keys;
    for (int i = 1; i <= 2; ++i) keys.push_back(stem + "_0" + std::to_string(i));
    if (all) {
        for (int i = 1; i <= 5; ++i) keys.push_back(stem + "_1" + std::to_string(i));
    }
    return keys[platform::Random::Range(0, static_cast<int>(keys.size()))];
}

void MessageController::CloseMessage() {
    StopRoutine(openRoutine_);
    StopRoutine(closeRoutine_);
    // A fading bubble lets taps through to what it uncovers.
    SetTappable(false);
    closeRoutine_ = StartRoutine(CloseC());
    // The parrot's bubble goes at once, without a fade.
    if (isActiveParrot()) CloseMessageParrot();
}

void MessageController::CheckMessage(const std::string& text) {
    if (isActive() && MessageText && MessageText->text == text) CloseMessage();
}

bool MessageController::isActive() const { return IsShown(MessageGO); }

void MessageController::SetColors(Color say, Color text) {
    if (SayImage) SayImage->color = say;
    if (SayTailImage) SayTailImage->color = say;
    if (MessageText) MessageText->color = text;
}

void MessageController::SetTappable(bool tappable) {
    if (SayImage) SayImage->raycastTarget = tappable;
}

void MessageController::Size(Text* text, Image* say, Sizes sizes) {
    if (text == nullptr) return;
    platform::RectTransform& box = text->rectTransform();
    box.SetSizeWithCurrentAnchors(true, TextBoxStart.x);
    box.SetSizeWithCurrentAnchors(false, TextBoxStart.y);
    const float preferred = text->PreferredWidth();
    if (preferred > sizes.maxTextWidth) {
        // The width goes in before the height is asked for, because the height depends on where
        // the lines wrap.
        box.SetSizeWithCurrentAnchors(true, sizes.maxTextWidth);
        box.SetSizeWithCurrentAnchors(false, text->PreferredHeight());
    } else {
        box.SetSizeWithCurrentAnchors(true, preferred + OneLinePadding);
        // A line of a large font is taller than the least height.
        box.SetSizeWithCurrentAnchors(false, std::max(OneLineHeight, text->PreferredHeight()));
    }
    if (say == nullptr) return;
    const Vec2 textSize = box.Size();
    float height = textSize.y + sizes.addSayHeight;
    if (textSize.y > TallText) height += sizes.addSayHeight / 2;
    platform::RectTransform& bubble = say->rectTransform();
    const float width = std::max(textSize.x + sizes.addSayWidth, sizes.minSayWidth);
    bubble.SetSizeWithCurrentAnchors(true, width);
    bubble.SetSizeWithCurrentAnchors(false, height);
}

// Pops the bubble in through the four scale keyframes, in game time.
Routine MessageController::OpenC() {
    platform::RectTransform* bubble = SayImage ? &SayImage->rectTransform() : nullptr;
    const std::array<Vec2, 4> keys{scale0, scale1, scale2, scale3};
    const std::array<float, 3> durations{t1, t2, t3};
    // The starting scale is set before the object is shown, so no frame shows the bubble at its
    // former size.
    if (bubble) bubble->scale = keys[0];
    SetShown(MessageGO, true);
    for (std::size_t i = 0; i < durations.size(); ++i) {
        double elapsed = 0;
        for (;;) {
            const float k = Fraction(elapsed, durations[i]);
            // Each leg runs from one keyframe to the next. By default the scale goes 0.2, 1.1,
            // 0.95, 1 over 0.26 seconds, overshooting before it settles.
            if (bubble) bubble->scale = keys[i] + (keys[i + 1] - keys[i]) * k;
            if (k >= 1) break;
            co_await NextFrame{};
            elapsed += GameTime::DeltaTime();
        }
    }
}

// Fades the bubble and its text out in real time, so a paused game still closes it.
Routine MessageController::CloseC() {
    double elapsed = 0;
    // With maxT at 0 the loop is skipped and the bubble is hidden at once.
    while (Fraction(elapsed, maxT) < 1) {
        co_await NextFrame{};
        elapsed += GameTime::UnscaledDeltaTime();
        const float k = Fraction(elapsed, maxT);
        SetColors(Color::Lerp(colorSay, colorSayT, k), Color::Lerp(colorText, colorTextT, k));
    }
    SetShown(MessageGO, false);
}

// Parrot.

Routine MessageController::ParrotTimerC() {
    // Polls each second until the player has a parrot, then waits one full cooldown before the
    // first phrase.
    co_await WaitForSeconds{1};
    while (!HasParrot()) co_await WaitForSeconds{1};
    co_await WaitForSeconds{ParrotCooldown};
    for (;;) {
        // While the pop-up is visible the phrase is put off by a second at a time, not by a whole
        // cooldown.
        if (isActive()) {
            co_await WaitForSeconds{ParrotRetrySeconds};
            continue;
        }
        if (HasParrot()) OpenMessageParrot();
        co_await WaitForSeconds{ParrotCooldown};
    }
}

void MessageController::OpenMessageParrot() {
    if (isActiveParrot()) CloseMessageParrot();
    StopRoutine(parrotOpenRoutine_);
    parrotOpenRoutine_ = StartRoutine(ParrotOpenC());
}

void MessageController::CloseMessageParrot() {
    // Also stops an opening still waiting for its layout frames, which would otherwise show the
    // bubble after it was closed.
    StopRoutine(parrotOpenRoutine_);
    SetShown(ParrotGO, false);
}

bool MessageController::isActiveParrot() const { return IsShown(ParrotGO); }

// Draws without repeats: a number leaves the list when taken, and the list is refilled with 1 to
// 67 once it is empty. The last number of one cycle may still come first in the next.
int MessageController::TakeParrotNumber() {
    if (availableParrotNumbers.empty()) {
        for (int n = 1; n <= ParrotPhrazeCount; ++n) availableParrotNumbers.push_back(n);
    }
    const int at = platform::Random::Range(0, static_cast<int>(availableParrotNumbers.size()));
    const int number = availableParrotNumbers[at];
    availableParrotNumbers.erase(availableParrotNumbers.begin() + at);
    return number;
}

// The label is laid out for a frame before it is measured and shown.
Routine MessageController::ParrotOpenC() {
    const std::string key = "ParrotPhraze" + std::to_string(TakeParrotNumber());
    const std::string text = LocalizationController::GetText(key);
    // The number is already spent here, so a phrase without text is passed over until the next
    // cycle.
    if (text.empty() || !ParrotText) co_return;
    parrotKey_ = key;
    ParrotText->text = text;
    co_await NextFrame{};
    Size(ParrotText.Get(), ParrotSayImage.Get(),
         {ParrotMaxTextWidth, ParrotMinSayWidth, ParrotAddSayWidth, ParrotAddSayHeight});
    co_await NextFrame{};
    SetShown(ParrotGO, true);
    Settings::PlayParrot();
}
