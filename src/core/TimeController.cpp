/*
 * Turns real frame time into in-game time and stores it through Player::DateCurrent. Update
 * computes the step, raises the time, day and month events in that order, and on a new day calls
 * VisualUpdate, which rewrites the labels and tests for death by age. Check folds the pause,
 * settings and game-over flags into isStoped, which Update reads to hold the date still. The
 * static setters work on the registered instance and do nothing while there is none.
 */
#include "core/TimeController.h"

#include <algorithm>

#include "core/F.h"
#include "core/Player.h"
#include "end_of_life/GameOver.h"
#include "phone/MessageController.h"
#include "persistence/ArtController.h"
#include "platform/services/MediationService.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/ScreenRefresh.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

using platform::Color;
using platform::DateTime;

namespace {

// The years-left label is white at this limit and takes ColorBaffed at any other.
constexpr int NormalMaxAge = 90;
const Color Stopped{1, 0.92156863f, 0.015686275f, 1};
const Color Dead{1, 0, 0, 1};

}  // namespace

float TimeController::SecondForDay() const { return Settings::IsCheat() ? _secondForDay / 2 : _secondForDay; }

void TimeController::ClickPause() {
    if (isSettings) return;
    isPause = !isPause;
    Check();
}

void TimeController::SetPause(bool isActive) {
    if (!HasInstance()) return;
    Instance()->isPause = isActive;
    Check();
}

// Clears the pause in both directions, so closing the settings leaves no pause behind, even if the
// game was paused when they opened.
void TimeController::SetSettings(bool isActive) {
    if (!HasInstance()) return;
    TimeController* self = Instance();
    self->isPause = false;
    self->isSettings = isActive;
    Check();
}

void TimeController::SetGameOver(bool gameOver) {
    if (!HasInstance()) return;
    Instance()->isGameOver = gameOver;
    Check();
}

int TimeController::GetYear() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

// A change to one of the three flags reaches the clock only through here, since Update reads
// isStoped and not the flags.
void TimeController::Check() {
    if (!HasInstance()) return;
    TimeController* self = Instance();
    self->isStoped = self->isPause || self->isSettings || self->isGameOver;
    self->ShowPauseButton();
    if (self->isStoped) {
        if (platform::Text* date = self->DateText.Get()) date->color = self->isGameOver ? Dead : Stopped;
    } else {
        self->ShowDate(Color::White());
    }
}

void TimeController::ShowPauseButton() {
    if (platform::Image* icon = PauseIcon.Get()) {
        icon->sprite = isPause ? ArtController::Loaded().Play : ArtController::Loaded().Pause;
    }
}

void TimeController::ShowDate(Color color) {
    if (platform::Text* date = DateText.Get()) {
        date->color = color;
        date->text = Player::DateCurrent().ToString("dd.MM.yyyy");
    }
}

void TimeController::VisualUpdate() {
    ShowDate(Color::White());
    age = GetYear();
    const int maxAge = Player::MaxAge();
    ShowAge(maxAge);
    platform::Slider* bar = AgeSlider.Get();
    // Compares with the bar before it is updated below: it still shows 20 on the day the age
    // becomes 21, so the message goes out on that step and not on later days, when the bar already
    // reads 21.
    if (age == 21 && bar && bar->value() == 20) {
        if (MessageController* messages = MessageController::Instance()) {
            messages->ShowMessageKey("Slot 21");
        }
    }
    if (bar) {
        // The range first, so the new age is never clamped by the old one.
        bar->SetMaxValue(static_cast<float>(std::max(maxAge, age)));
        bar->SetValueWithoutNotify(static_cast<float>(age));
        bar->SetMaxValue(static_cast<float>(maxAge));
    }
    // With a limit of 90 this fires once the age reads 90.
    if (maxAge - age <= 0) GameOver::Die(DeathType::Age);
}

void TimeController::ShowAge(int maxAge) {
    if (platform::Text* ageText = AgeText.Get()) ageText->text = F::GetYearText(age);
    if (platform::Text* left = YearsLeftText.Get()) {
        left->text = F::GetYearText(maxAge - age);
        left->color = maxAge != NormalMaxAge ? ColorBaffed : Color::White();
    }
}

// The age labels are written once a day; a new language rewrites them at once.
void TimeController::OnEnable() {
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] { ShowAge(Player::MaxAge()); }));
}

void TimeController::Start() { VisualUpdate(); }

// The clock's events of a frame refresh the screen once, after all of them.
void TimeController::Update() {
    ScreenRefresh::Batch batch;
    // A video covers the game as a phone's ad screen would: no time passes.
    const bool still = isStoped || platform::MediationService::IsShowing();
    // With 2 seconds per day, a frame of 0.5 seconds gives 0.5 * 24 / 2 = 6 hours; a still frame
    // gives 0 and so raises no event.
    const float hours = static_cast<float>(platform::GameTime::DeltaTime()) * 24.0f / SecondForDay() *
                        (still ? 0.0f : 1.0f);
    const DateTime old = Player::DateCurrent();
    dateTemp = old.AddHours(hours);
    const bool moved = dateTemp != old;
    const bool newDay = dateTemp.Day() != old.Day();
    const bool newMonth = dateTemp.Month() != old.Month();
    // Stored before the events are raised, so their handlers read the new date.
    Player::DateCurrent(dateTemp);
    if (moved) TimeChanged.Raise();
    if (newDay) {
        DayChanged.Raise();
        VisualUpdate();
    }
    if (newMonth) MonthChanged.Raise();
}
