// The clock: how far a frame moves the date, the stops, the events of a
// crossing, the display and the loss by age.
#include <gtest/gtest.h>

#include "phone/MessageController.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "support/LifeFixture.h"

namespace {

using platform::Color;
using platform::DateTime;
using testsupport::FrameStepper;

class TimeControllerTest : public testsupport::LifeFixture {
protected:
    // Both dates are saved before the life starts because loading reads them. The birth date of 1
    // December 2008 is the base for the ages in the tests below. The rate of two seconds a day and
    // the date label are set afterwards, on the running clock.
    void StartAt(DateTime date) {
        SaveManager::SavePlayerDateCurrent(date);
        SaveManager::SavePlayerDateBirth(DateTime(2008, 12, 1));
        StartLife();
        clock_->SecondForDay(2);
        date_ = warning_->GetScene()->CreateRoot("Date")->AddComponent<platform::Text>();
        clock_->DateText = date_;
    }

    // Appends a word to events_ for each event raised from here on, which lets a test compare both
    // number and order. Called after StartAt, so events from loading are left out.
    std::vector<std::string> RecordEvents() {
        connections_.push_back(TimeController::TimeChanged.Connect(nullptr, [this] { events_.push_back("time"); }));
        connections_.push_back(TimeController::DayChanged.Connect(nullptr, [this] { events_.push_back("day"); }));
        connections_.push_back(
            TimeController::MonthChanged.Connect(nullptr, [this] { events_.push_back("month"); }));
        return {};
    }

    platform::Text* date_ = nullptr;
    std::vector<std::string> events_;
    // Declared after events_ and so destroyed before it, since the connected handlers write into
    // that list.
    std::vector<platform::Connection> connections_;
};

TEST_F(TimeControllerTest, HalfASecondAtTwoSecondsADayIsSixHours) {
    StartAt(DateTime(2026, 12, 1, 0, 0));
    // A quarter of a two-second day is six hours. The save is checked as well, because the moved
    // date has to be stored without a separate call.
    FrameStepper::Step(1, 0.5);
    EXPECT_EQ(Player::DateCurrent(), DateTime(2026, 12, 1, 6, 0));
    EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(), DateTime(2026, 12, 1, 6, 0));
}

// The stored rate stays: switching the mode off gives the normal day back.
TEST_F(TimeControllerTest, TheCheatModeHalvesTheDayWhileItIsOn) {
    StartAt(DateTime(2026, 12, 1, 0, 0));
    warning_->GetScene()->CreateRoot("Settings")->AddComponent<Settings>();
    Settings::IsCheat(true);
    // The same half second now covers twelve hours, as a day lasts one second instead of two. The
    // field still holds 2, so the halving is applied when the frame is computed; writing it into
    // the field would make it outlast the mode.
    FrameStepper::Step(1, 0.5);
    EXPECT_EQ(Player::DateCurrent(), DateTime(2026, 12, 1, 12, 0));
    EXPECT_FLOAT_EQ(clock_->_secondForDay, 2);
    Settings::IsCheat(false);
    FrameStepper::Step(1, 0.5);
    EXPECT_EQ(Player::DateCurrent(), DateTime(2026, 12, 1, 18, 0));
}

TEST_F(TimeControllerTest, MidnightOfTheLastDayOfJanuaryRaisesTimeDayThenMonth) {
    StartAt(DateTime(2027, 1, 31, 23, 0));
    RecordEvents();
    // A quarter of a second is three hours, from 23:00 to 02:00 on 1 February. The order matters
    // to listeners: by the time the month is announced, the time and day handlers have already
    // run.
    FrameStepper::Step(1, 0.25);  // three hours
    EXPECT_EQ(events_, (std::vector<std::string>{"time", "day", "month"}));
    EXPECT_EQ(date_->text, "01.02.2027");
}

TEST_F(TimeControllerTest, AFrameSpanningManyDaysRaisesEachEventOnce) {
    StartAt(DateTime(2027, 1, 30));
    RecordEvents();
    // Ten seconds move the date from 30 January to 4 February. Events are raised once for the
    // frame, not once for each day passed, so a listener cannot count days by counting calls.
    FrameStepper::Step(1, 10);  // five days
    EXPECT_EQ(events_, (std::vector<std::string>{"time", "day", "month"}));
}

TEST_F(TimeControllerTest, APausedClockStandsStillAndShowsItsDateInYellow) {
    StartAt(DateTime(2027, 1, 31, 23, 0));
    clock_->ClickPause();
    RecordEvents();
    // Running, these ten frames would cover two and a half days and cross into February, so an
    // empty event list shows the clock really stood.
    FrameStepper::Step(10, 0.5);
    EXPECT_EQ(Player::DateCurrent(), DateTime(2027, 1, 31, 23, 0));
    EXPECT_TRUE(events_.empty());
    // The blue channel is what separates the paused yellow from the white of a running clock.
    EXPECT_FLOAT_EQ(date_->color.b, 0.015686275f);
    EXPECT_FLOAT_EQ(date_->color.g, 0.92156863f);
}

TEST_F(TimeControllerTest, TheSettingsPanelEndsAPauseAndBlocksTheButton) {
    StartAt(DateTime(2027, 3, 1));
    clock_->ClickPause();
    // Opening the settings clears the pause and stops the clock for its own reason. That is why
    // IsPause is false while IsStoped is true, and why closing the panel lets time run at once
    // instead of returning to the earlier pause.
    TimeController::SetSettings(true);
    clock_->ClickPause();  // ignored while the settings are open
    EXPECT_FALSE(clock_->IsPause());
    EXPECT_TRUE(clock_->IsStoped());
    TimeController::SetSettings(false);
    EXPECT_FALSE(clock_->IsStoped());
    FrameStepper::Step(1, 0.5);
    EXPECT_EQ(Player::DateCurrent(), DateTime(2027, 3, 1, 6, 0));
    EXPECT_EQ(date_->color.b, Color::White().b);
}

TEST_F(TimeControllerTest, TheGameOverStopColoursTheDateRed) {
    StartAt(DateTime(2027, 3, 1));
    TimeController::SetGameOver(true);
    EXPECT_EQ(date_->color.g, 0);
    EXPECT_EQ(date_->color.r, 1);
    TimeController::SetGameOver(false);
    EXPECT_FALSE(clock_->IsStoped());
}

TEST_F(TimeControllerTest, TheDisplayShowsAgeYearsLeftAndTheBar) {
    StartAt(DateTime(2031, 6, 1));
    auto* scene = warning_->GetScene();
    auto* age = scene->CreateRoot("Age")->AddComponent<platform::Text>();
    auto* left = scene->CreateRoot("Left")->AddComponent<platform::Text>();
    auto* bar = scene->CreateRoot("Bar")->AddComponent<platform::Slider>();
    clock_->AgeText = age;
    clock_->YearsLeftText = left;
    clock_->AgeSlider = bar;
    // From December 2008 to June 2031 is 22 full years, and 90 less 22 leaves 68. The call is
    // needed because the widgets were attached after the start.
    clock_->VisualUpdate();
    EXPECT_EQ(age->text, "22years");
    EXPECT_EQ(left->text, "68years");
    EXPECT_EQ(bar->value(), 22);
    EXPECT_EQ(bar->maxValue(), 90);
    EXPECT_EQ(left->color.g, Color::White().g);
    // Setting the maximum age refreshes the display by itself: 100 less 22 is 78, and the raised
    // limit changes the colour of the years left.
    Player::MaxAge(100);
    EXPECT_EQ(left->text, "78years");
    EXPECT_EQ(left->color.g, clock_->ColorBaffed.g);
}

TEST_F(TimeControllerTest, LoweringTheMaximumAgeToTheAgeEndsTheLifeAtOnce) {
    StartAt(DateTime(2040, 6, 1));  // 31 years old
    // The check belongs to the setter, so the life ends without a frame being stepped.
    Player::MaxAge(31);
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Age);
    EXPECT_TRUE(clock_->IsStoped());
}

TEST_F(TimeControllerTest, TheLifeEndsOnTheDayTheAgeReachesTheMaximum) {
    // Saved ahead of StartAt, which loads the life and its maximum age.
    SaveManager::SavePlayerMaxAge(30);
    StartAt(DateTime(2038, 11, 30, 12, 0));  // 29, turning 30 on 1 December
    // Six hours lead to 18:00 on 30 November, still at 29 years. The next six reach midnight of 1
    // December, the thirtieth birthday, and the life ends there.
    FrameStepper::Step(1, 0.5);
    EXPECT_EQ(GameOver::LastDeath(), DeathType::NotDead);
    FrameStepper::Step(1, 0.5);
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Age);
}

TEST_F(TimeControllerTest, TheCasinoMessageShowsOnlyOnTheDayTheAgeTurns21) {
    LocalizationController::LoadTables();
    // StartAt is not used here because it saves a birth date of its own.
    SaveManager::SavePlayerDateBirth(DateTime(2006, 3, 2));
    SaveManager::SavePlayerDateCurrent(DateTime(2027, 3, 1, 12, 0));
    StartLife();
    clock_->SecondForDay(2);
    platform::Scene& scene = *warning_->GetScene();
    MessageController* messages = MessagePanelBuilder::Build(UiBuilder::Canvas(scene, "Canvas"));
    auto* bar = scene.CreateRoot("Bar")->AddComponent<platform::Slider>();
    clock_->AgeSlider = bar;
    // A frame of no length lets the new panel and slider start without moving the date off 1
    // March.
    FrameStepper::Step(1, 0);
    clock_->VisualUpdate();
    // Confirms the age of 20 before the birthday; otherwise a message shown below would not prove
    // that turning 21 caused it.
    ASSERT_EQ(bar->value(), 20);
    EXPECT_FALSE(messages->isActive());

    FrameStepper::Step(1, 1);  // noon to midnight: 2 March, the birthday
    EXPECT_TRUE(messages->isActive());
    EXPECT_EQ(messages->MessageText->text, LocalizationController::GetText("Slot 21"));

    messages->CloseMessage();
    // Sixty short frames give the panel time to close. They add up to 0.6 seconds, at most 7.2
    // hours of game time, so the date is still 2 March. The two-second frame then moves on to 3
    // March, where the age is still 21 but the message must stay away.
    FrameStepper::Step(60, 0.01);
    FrameStepper::Step(1, 2);  // the next day
    EXPECT_FALSE(messages->isActive());
}

}  // namespace
