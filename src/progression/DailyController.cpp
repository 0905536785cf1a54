/*
 * Runs a calendar from two saved values: the current day number and the moment its reward falls
 * due. OnEnable loads them and starts a loop that calls Check every second; Check refreshes the
 * labels and, while the panel is open, slides the due form to the centre. Get pays the reward,
 * sends the form back, advances the day and sets the next wait. Once the day number passes seven,
 * Finish stops the routines and disables the component.
 */
#include "progression/DailyController.h"

#include <algorithm>
#include <cstdio>

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "progression/DailyData.h"
#include "progression/DailyItemForm.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

using platform::DateTime;
using platform::DeviceClock;
using platform::GameObject;
using platform::Vec2;

namespace {

// Counts from zero, so this is the form of day 4.
constexpr int ParrotDayIndex = 3;
constexpr float ClaimedAlpha = 0.4f;

// The cast drops the fraction: a moneyK of 1.5 with a bonus of 25 pays 37.
std::int64_t DayMoney(const DailyDayData& day) {
    return static_cast<std::int64_t>(day.moneyK * static_cast<float>(ItemsController::BonusMoney()));
}

}  // namespace

// Saved at once, so a claimed day stays claimed after a restart.
void DailyController::Day(int day) {
    day_ = day;
    SaveManager::SaveDailyDayNumber(day);
}

void DailyController::NextDateTime(DateTime date) {
    nextDateTime_ = date;
    SaveManager::SaveDailyNextDate(date);
}

bool DailyController::isReady() const { return DeviceClock::Now() > nextDateTime_; }

bool DailyController::isActive() const {
    const GameObject* field = FieldGO.Get();
    return field != nullptr && field->ActiveSelf();
}

bool DailyController::IsParrot() { return ItemsController::CurrentParrot() != nullptr; }

// Hours are not wrapped into days: 90061 seconds read "25:01:01". Fractions of a second are
// dropped.
std::string DailyController::FormatWait(platform::TimeSpan wait) {
    const std::int64_t seconds = std::max<std::int64_t>(0, wait.Ticks() / platform::TimeSpan::TicksPerSecond);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

int DailyController::WaitSeconds(int normal) const { return Settings::IsCheat() ? secondIfCheat : normal; }

void DailyController::OnEnable() {
    startPositions.clear();
    for (const auto& form : Forms) {
        // An empty slot still gets an entry, so that positions and Forms share their indexes for
        // MoveC.
        startPositions.push_back(form ? form.Get()->gameObject().Transform().anchoredPosition : Vec2{});
    }
    // Captured only once, because CheckParrot may later overwrite this form with day 3's layout,
    // and a second capture would keep the borrowed one as its own.
    if (parrotDayLayout_.empty() && static_cast<int>(Forms.size()) == Days) {
        const DailyItemForm& parrotDay = *Forms[ParrotDayIndex].Get();
        parrotDayLayout_ = {LayoutOf(parrotDay.Holder), LayoutOf(parrotDay.StatHolder), LayoutOf(parrotDay.MoneyHolder)};
    }
    // The day number has to be loaded before the backs are set, since they show which days are
    // claimed.
    Load();
    SetFormBack();
    StartChecking();
}

// A clock set back cannot make the wait longer than one normal wait.
void DailyController::Load() {
    day_ = SaveManager::LoadDailyDayNumber(0);
    nextDateTime_ = SaveManager::LoadDailyNextDate(DateTime::MinValue());
    const DateTime now = DeviceClock::Now();
    if (nextDateTime_ > now.AddSeconds(addSecond)) NextDateTime(now.AddSeconds(addSecond));
    // Zero is the default of a save without a calendar, so it starts at day 1 with the separate
    // starting wait.
    if (day_ <= 0) {
        Day(1);
        NextDateTime(now.AddSeconds(WaitSeconds(addSecondAtStart)));
    }
}

void DailyController::StartChecking() {
    // OnEnable and Open both come here; stopping the earlier loop keeps a single one running.
    StopRoutine(checking_);
    checking_ = StartRoutine(CheckingC());
}

platform::Routine DailyController::CheckingC() {
    while (true) {
        // Checking before the first wait fills the labels without a second's delay.
        Check();
        if (IsFinished()) co_return;
        co_await platform::WaitForSecondsRealtime{CheckPeriod};
    }
}

void DailyController::SetFormBack() {
    for (int i = 0; i < static_cast<int>(Forms.size()); ++i) {
        // Form indexes start at 0 and days at 1: on day 3, forms 0 and 1 are claimed and dimmed,
        // and form 2 is not.
        const bool claimed = i < day_ - 1;
        SetBack(Forms[i].Get(), claimed, claimed ? ClaimedAlpha : 1);
    }
}

void DailyController::SetBack(DailyItemForm* form, bool active, float alpha) const {
    if (form == nullptr) return;
    if (platform::Image* back = form->BackImage.Get()) {
        back->sprite = active ? spriteActive : spriteInactive;
        back->color.a = alpha;
    }
}

// Gives null when the day has no form, as with day 8 after the last claim.
DailyItemForm* DailyController::CurrentForm() const {
    const int index = day_ - 1;
    return index >= 0 && index < static_cast<int>(Forms.size()) ? Forms[index].Get() : nullptr;
}

void DailyController::Check() {
    if (IsFinished()) {
        Finish();
        return;
    }
    if (platform::Text* text = DayText.Get()) text->text = std::to_string(day_);
    const std::string status = LocalizationController::GetText(statusKey);
    if (isReady()) {
        if (platform::Text* text = StatusText.Get()) text->text = status;
        DailyItemForm* form = CurrentForm();
        // A scale above 1 means the form is already enlarged at the centre. Without this test and
        // the one for a running move, each check would start the animation again.
        if (isActive() && form != nullptr && form->gameObject().Transform().scale.y <= 1 && !moving_.IsRunning()) {
            moving_ = StartRoutine(MoveC(form, true));
        }
        SetShown(ReadyGO, true);
        SetShown(NotReadyGO, false);
    } else {
        SetShown(ReadyGO, false);
        SetShown(NotReadyGO, true);
        const std::string wait = FormatWait(nextDateTime_ - DeviceClock::Now());
        if (platform::Text* text = CountdownText.Get()) text->text = wait;
        if (platform::Text* text = StatusText.Get()) text->text = status + "  " + wait;
    }
    CheckParrot();
}

void DailyController::Open() {
    StartChecking();
    const DailyData& data = DailyData::Get();
    // Bounded by both counts, because the data holds exactly Days entries while the list of forms
    // may have another length.
    for (int i = 0; i < static_cast<int>(Forms.size()) && i < Days; ++i) {
        if (DailyItemForm* form = Forms[i].Get()) form->Initiate(data.days[i].stat, DayMoney(data.days[i]));
    }
    SetShown(FieldGO, true);
    DailyItemForm* form = CurrentForm();
    // Starts the move on opening if no check has done so yet, under the same conditions as in
    // Check.
    if (isReady() && form != nullptr && !moving_.IsRunning() && form->gameObject().Transform().scale.y <= 1) {
        moving_ = StartRoutine(MoveC(form, true));
    }
}

void DailyController::Close() { SetShown(FieldGO, false); }

platform::Routine DailyController::MoveC(DailyItemForm* form, bool toCentre) {
    // Looks up the form's slot to find its resting position; a form outside the list would rest at
    // zero.
    const int index = static_cast<int>(std::find_if(Forms.begin(), Forms.end(), [form](const auto& f) {
                                           return f.Get() == form;
                                       }) - Forms.begin());
    const Vec2 rest = index < static_cast<int>(startPositions.size()) ? startPositions[index] : Vec2{};
    const Vec2 big = v1 * animScale;
    const Vec2 from = toCentre ? rest : centrePoint;
    const Vec2 to = toCentre ? centrePoint : rest;
    const Vec2 scaleFrom = toCentre ? v1 : big;
    const Vec2 scaleTo = toCentre ? big : v1;
    platform::RectTransform& rect = form->gameObject().Transform();
    // Hidden for the whole move and shown again only on arrival at the centre, so the reward
    // cannot be claimed through this button in mid-flight.
    if (platform::Button* button = form->GetButton.Get()) button->gameObject().SetActive(false);
    if (toCentre) {
        SetBack(form, false, 1);
        // The order matters: the overlay goes last among its siblings first, then the form, which
        // ends up above it if they share a parent.
        if (GameObject* overlay = Overlay.Get()) overlay->SetAsLastSibling();
        form->gameObject().SetAsLastSibling();
    } else {
        SetShown(Overlay, false);
    }
    // Moves by the share of time passed: halfway to a scale of 1.5, the form is at 1.25. A time of
    // zero skips the loop, and with it the division.
    for (double t = 0; t < animationTime; t += platform::GameTime::DeltaTime()) {
        const float k = static_cast<float>(t / animationTime);
        rect.anchoredPosition = from + (to - from) * k;
        rect.scale = scaleFrom + (scaleTo - scaleFrom) * k;
        co_await platform::NextFrame{};
    }
    // The loop ends before k reaches 1, so the exact end values are set here.
    rect.anchoredPosition = to;
    rect.scale = scaleTo;
    if (toCentre) {
        SetShown(Overlay, true);
        if (platform::Button* button = form->GetButton.Get()) button->gameObject().SetActive(true);
        SetBack(form, true, 1);
    }
}

void DailyController::CheckParrot() {
    const bool parrot = IsParrot();
    SetShown(ParrotGO, parrot);
    // While a parrot is owned, day 4 has no parrot to offer and borrows the sizes and inner
    // positions of day 3; otherwise its own captured layout is put back.
    if (static_cast<int>(Forms.size()) == Days && parrotDayLayout_.size() == 3) {
        DailyItemForm& day4 = *Forms[ParrotDayIndex].Get();
        const DailyItemForm& day3 = *Forms[ParrotDayIndex - 1].Get();
        Layout holder = parrot ? LayoutOf(day3.Holder) : parrotDayLayout_[0];
        // Only the size of the holder is borrowed; its position stays as it is.
        holder.position = LayoutOf(day4.Holder).position;
        Apply(day4.Holder, holder);
        Apply(day4.StatHolder, parrot ? LayoutOf(day3.StatHolder) : parrotDayLayout_[1]);
        Apply(day4.MoneyHolder, parrot ? LayoutOf(day3.MoneyHolder) : parrotDayLayout_[2]);
        SetShown(day4.ParrotImage, !parrot);
    }
    const GameObject* button = DailyButton.Get();
    if (button != nullptr && !button->ActiveSelf()) SetShown(StickGO, true);
}

DailyController::Layout DailyController::LayoutOf(const platform::Weak<GameObject>& object) {
    const GameObject* o = object.Get();
    return o == nullptr ? Layout{} : Layout{o->Transform().anchoredPosition, o->Transform().sizeDelta};
}

void DailyController::Apply(const platform::Weak<GameObject>& object, Layout layout) {
    if (GameObject* o = object.Get()) {
        o->Transform().anchoredPosition = layout.position;
        o->Transform().sizeDelta = layout.size;
    }
}

void DailyController::Finish() {
    CheckParrot();
    SetShown(DailyButton, false);
    SetShown(StickGO, true);
    StopAllRoutines();
    SetEnabled(false);
}

void DailyController::Get() {
    // Repeated here so that a call before the due time or after the last day pays nothing and
    // keeps the day index below within range.
    if (IsFinished() || !isReady()) return;
    const DailyData& data = DailyData::Get();
    const DailyDayData& day = data.days[day_ - 1];
    // The parrot is given only to a player without one; the day's stat and money are paid either
    // way.
    if (day.parrotDay && !IsParrot() && parrotItem != nullptr) {
        AdsController::ParrotAds(AdsController::ParrotAdsMax);
        ItemsController::SetItem(parrotItem, true);
    }
    Player* player = Player::Instance();
    if (day.stat != 0) {
        player->AddHealth(day.stat);
        player->AddMood(day.stat);
    }
    if (day.moneyK != 0) Player::Money(Player::Money() + DayMoney(day));
    Settings::GoodSound(1);
    // Taken before the day advances, since CurrentForm would then return the next day's form.
    DailyItemForm* form = CurrentForm();
    // Ends a move still under way, so that two routines do not write the same position and scale.
    StopRoutine(moving_);
    if (form != nullptr) moving_ = StartRoutine(MoveC(form, false));
    Day(day_ + 1);
    if (IsFinished()) {
        Close();
        SetShown(Overlay, false);
        Finish();
        return;
    }
    SetFormBack();
    // The wait counts from the claim, not from the moment the reward fell due, so a late claim
    // pushes back the following days. It must be set before Check, which would otherwise find the
    // next day ready at once.
    NextDateTime(DeviceClock::Now().AddSeconds(WaitSeconds(addSecond)));
    SetShown(Overlay, false);
    Check();
}
