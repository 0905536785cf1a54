/*
 * Runs one row of the quick-action list: shows a Quick's name, price and effect, and lets the
 * player use it. Start fills in what stays fixed, while CheckButton redraws what depends on money,
 * time and the last use, taking its verdict from Choice::Of. A click asks Choice again, applies
 * the effect, charges the price and stores the date of use, from which the waiting time is then
 * counted. A copy of the stat picture is then animated by a routine that may outlive the objects
 * it moves. The quick pointer must be set before the row is enabled.
 */
#include "economy/QuickFormLittle.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Choice.h"
#include "economy/ItemsController.h"
#include "economy/Quick.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"

using platform::DateTime;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// An action not used in this life still has DateTime::MinValue as its last use, so this date lies
// far in the past.
DateTime AvailableFrom(const Quick& quick) { return quick.dateLastUse.AddDays(quick.cooldown); }

// Accepts null so that callers can pass a GetComponent result straight in.
void SetAlpha(platform::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

}  // namespace

void QuickFormLittle::OnEnable() {
    // Without an action the row switches itself off before connecting to any event, as the
    // handlers' redraw dereferences quick.
    if (quick == nullptr) {
        SetEnabled(false);
        return;
    }
    for (platform::EventSource<>* event : platform::EventSources<>{&EventManager::MoneyChanged, &EventManager::TimeChanged}) {
        // The handler only marks the row as stale; it does not redraw inside the event.
        KeepWhileEnabled(event->Connect(this, [this] { stale_.Mark(1); }));
    }
    // A hidden list heard nothing: money may have moved while the clock stood.
    CheckButton();
}

void QuickFormLittle::Start() {
    if (Image* stat = StatImage.Get()) stat->sprite = quick->isHealth ? SpriteHealth : SpriteMood;
    if (LocalizatedText* name = Name.Get()) name->SetText(quick->nameKey());
    // An action with no sprite of its own leaves the icon's picture as it was.
    if (Image* icon = Icon.Get(); icon != nullptr && !quick->sprite.empty())
        icon->sprite = quick->sprite;
    if (Text* cost = Cost.Get()) cost->text = F::GetString(quick->cost);
    CheckButton();
}

void QuickFormLittle::CheckButton() {
    const Choice choice = Choice::Of(*quick);
    ShowWaiting(choice.locked);
    if (!choice.locked) {
        const bool enabled = choice.mayRun;
        if (platform::Button* button = GetButton.Get()) button->interactable = enabled;
        if (Image* face = ButtonGetImage.Get())
            face->sprite = enabled ? SpriteActive : SpriteInactive;
    } else {
        // The button's state is left alone here because ShowWaiting has just hidden its face.
        ShowWaitingLeft();
    }
    if (Text* value = StatValue.Get()) {
        value->text = !choice.unmet
                          ? "+" + F::FormatDecimals(quick->GetEffectValue(), F::format2) + "%"
                          : "-";
    }
}

// The waiting bar and its group while the action waits, the button otherwise.
void QuickFormLittle::ShowWaiting(bool waiting) {
    SetShown(CooldownGO.Get(), waiting);
    if (platform::Slider* bar = CooldownSlider.Get()) SetShown(&bar->gameObject(), waiting);
    if (Image* face = ButtonGetImage.Get()) SetShown(&face->gameObject(), !waiting);
}

void QuickFormLittle::ShowWaitingLeft() {
    const platform::TimeSpan left = AvailableFrom(*quick) - Player::DateCurrent();
    // Days() drops the part day, so 2.5 days left reads as 3 and the last hours read as 1, not 0.
    if (Text* label = CooldownText.Get()) label->text = F::GetDayText(left.Days() + 1);
    if (platform::Slider* bar = CooldownSlider.Get()) {
        // The bar fills as the wait passes: with a cooldown of 10 and 4 days left it stands at 1 -
        // 0.4 = 0.6.
        bar->SetValue(1 - static_cast<float>(left.TotalDays() / quick->cooldown));
    }
}

void QuickFormLittle::ClickButton() {
    ScreenRefresh::Batch batch;
    // Tested afresh, since the button may still show an earlier state.
    if (Choice::Of(*quick).mayRun) {
        const float effect = quick->GetEffectValue();
        if (quick->isHealth) {
            Player::Health(Player::Health() + effect);
        } else {
            Player::Mood(Player::Mood() + effect);
        }
        Player::Money(Player::Money() - quick->cost);
        quick->dateLastUse = Player::DateCurrent();
        // CommonKey puts Health or Mood before the key, so a health and a mood action sharing a
        // key keep separate dates.
        SaveManager::SaveQuickDate(quick->CommonKey(), quick->dateLastUse);
        if (GameObject* badge = CopyStatBadge()) StartRoutine(RiseC(badge));
    }
    // The money event came before the new date of use: show the wait now,
    // even while the clock stands still.
    CheckButton();
}

// A copy of the stat picture and its value (a child of the picture) beside
// the original, for the rising number; null when the row has no stat picture.
GameObject* QuickFormLittle::CopyStatBadge() const {
    const Image* stat = StatImage.Get();
    if (stat == nullptr || stat->gameObject().Parent() == nullptr) return nullptr;
    GameObject* copy = stat->gameObject().Parent()->CreateChild("Rising");
    // The copy shares the original's parent, so the same transform puts it in the same place.
    copy->Transform() = stat->gameObject().Transform();
    auto* picture = copy->AddComponent<Image>();
    picture->sprite = stat->sprite;
    picture->color = stat->color;
    picture->preserveAspect = stat->preserveAspect;
    picture->raycastTarget = false;
    if (const Text* value = StatValue.Get()) {
        // RiseC finds this child by the name "Value" to fade it with the picture.
        GameObject* labelObject = copy->CreateChild("Value");
        labelObject->Transform() = value->gameObject().Transform();
        auto* label = labelObject->AddComponent<Text>();
        label->text = value->text;
        label->fontSize = value->fontSize;
        label->bold = value->bold;
        label->color = value->color;
        label->align = value->align;
        label->wrap = value->wrap;
    }
    return copy;
}

platform::Routine QuickFormLittle::RiseC(GameObject* badge) {
    platform::Weak<GameObject> alive = badge;
    const platform::Vec2 start = badge->Transform().anchoredPosition;
    for (float t = 0; t < riseSeconds; t += static_cast<float>(platform::GameTime::DeltaTime())) {
        // The badge can be destroyed between frames, so this check must come before the raw
        // pointer is used after each resume.
        if (alive.Get() == nullptr) co_return;
        const float k = std::clamp(t / riseSeconds, 0.0f, 1.0f);
        // Halfway through, k is 0.5: half of riseDistance is covered and both alphas are 0.5.
        badge->Transform().anchoredPosition = {start.x, start.y - riseDistance * k};
        SetAlpha(badge->GetComponent<Image>(), 1 - k);
        if (GameObject* value = badge->Find("Value")) SetAlpha(value->GetComponent<Text>(), 1 - k);
        co_await platform::NextFrame{};
    }
    if (GameObject* gone = alive.Get()) platform::Destroy(gone);
}
