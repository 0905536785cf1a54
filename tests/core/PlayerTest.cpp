// The player's stats and boosts: clamping, labels, warnings, death, the
// month's decline and the countdown texts.
#include <gtest/gtest.h>

#include "platform/widgets/Text.h"
#include "support/LifeFixture.h"
#include "platform/events/OwnedEvent.h"

namespace {

using platform::DateTime;
using platform::DeviceClock;
using platform::TimeSpan;
using testsupport::FrameStepper;

class PlayerTest : public testsupport::LifeFixture {
protected:
    // Can be called repeatedly in one test: StartLife comes first because it provides the player
    // and the warning used below, and healthLabel_ is then pointed at the new label.
    void StartWithLabels() {
        StartLife();
        auto* label = warning_->GetScene()->CreateRoot("HealthLabel")->AddComponent<platform::Text>();
        // Attached after the life has started, so the text a test reads comes from a later write
        // of the health.
        player_->healthText = label;
        healthLabel_ = label;
    }
    platform::Text* healthLabel_ = nullptr;
};

// The health saved before the life starts, the value then given to the setter, and what must
// follow from that one write.
struct HealthCase {
    float before;
    float asked;
    float stored;
    const char* label;
    bool warned;
    DeathType death;
};

TEST_F(PlayerTest, TheHealthSetterClampsWarnsAndEndsTheLife) {
    // The warning appears when health falls from above 25 to below 25: 26 to 24 warns, while 25 to
    // 20 and 30 to 25 do not. The label drops the fraction, so 24.9 reads 24, but a living player
    // never reads 0: 0.4 is shown as 1. Values are clamped to 0 and 100, and reaching 0 ends the
    // life.
    const std::vector<HealthCase> cases = {
        {50, 130, 100, "100", false, DeathType::NotDead},
        {50, 0.4f, 0.4f, "1", true, DeathType::NotDead},
        {50, 24.9f, 24.9f, "24", true, DeathType::NotDead},
        {26, 24, 24, "24", true, DeathType::NotDead},
        {25, 20, 20, "20", false, DeathType::NotDead},
        {30, 25, 25, "25", false, DeathType::NotDead},
        {10, 12, 12, "12", false, DeathType::NotDead},
        {30, -10, 0, "0", true, DeathType::Health},
    };
    for (const auto& c : cases) {
        // Clears what the previous case saved, its death included. The starting health must be
        // saved before the life starts, because it is loaded then.
        store_.DeleteAll();
        SaveManager::SavePlayerHealth(c.before);
        StartWithLabels();
        // Loading a low health could already have shown the warning. Hiding it here makes the
        // check below depend on the single write that follows.
        warning_->SetActive(false);
        Player::Health(c.asked);
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.asked);
        EXPECT_FLOAT_EQ(Player::Health(), c.stored);
        EXPECT_FLOAT_EQ(SaveManager::LoadPlayerHealth(), c.stored);
        EXPECT_EQ(healthLabel_->text, c.label);
        EXPECT_EQ(warning_->ActiveSelf(), c.warned);
        EXPECT_EQ(GameOver::LastDeath(), c.death);
    }
}

TEST_F(PlayerTest, EveryWriteAnnouncesTheStatAndTheHead) {
    StartLife();
    int health = 0, mood = 0, head = 0, money = 0;
    auto a = Player::HealthChanged.Connect(nullptr, [&] { ++health; });
    auto b = Player::MoodChanged.Connect(nullptr, [&] { ++mood; });
    auto c = Player::HeadChanged.Connect(nullptr, [&] { ++head; });
    auto d = Player::MoneyChanged.Connect(nullptr, [&] { ++money; });
    // Writes back the value already held: the event is raised on a write, not on a change.
    Player::Health(Player::Health());
    Player::Mood(40);
    Player::Money(Player::Money());
    EXPECT_EQ(health, 1);
    EXPECT_EQ(mood, 1);
    // Health and mood raise it once each; money does not.
    EXPECT_EQ(head, 2);
    EXPECT_EQ(money, 1);
}

TEST_F(PlayerTest, AMonthLowersTheStatsByTheTuningTimesTheMultipliers) {
    StartLife();
    player_->healthPerMonth = -2;
    player_->healthPerMonthK = 0.25f;
    player_->moodPerMonth = -3;
    platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
    // From 100, health loses 2 * 0.25 = 0.5. Mood keeps its default multiplier of 1 and loses the
    // full 3.
    EXPECT_FLOAT_EQ(Player::Health(), 99.5f);
    EXPECT_FLOAT_EQ(Player::Mood(), 97);
}

TEST_F(PlayerTest, ALifeLoadedWithNoHealthDiesOnItsFirstFrame) {
    // Nothing writes the health after loading, so the death has to be noticed without a call to
    // the setter.
    SaveManager::SavePlayerHealth(0);
    StartLife();
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Health);
}

TEST_F(PlayerTest, LoadingWritesTheDatesBackAndKeepsTheStats) {
    SaveManager::SavePlayerMoney(4321);
    SaveManager::SavePlayerName("Vera");
    StartLife();
    EXPECT_EQ(Player::Money(), 4321);
    EXPECT_EQ(Player::PlayerName, "Vera");
    // The date is stored as the decimal text of its ticks. The defaults passed here and below
    // differ from the expected values, so a missing key fails the test.
    EXPECT_EQ(store_.GetString("Save index 0 DateCurrent", ""),
              std::to_string(DateTime(2026, 12, 1).Ticks()));
    EXPECT_EQ(store_.GetInt("Save index 0 MaxAge", 0), 90);
}

TEST_F(PlayerTest, ANamelessLifeIsCalledPlayer) {
    StartLife();
    EXPECT_EQ(Player::PlayerName, "Player");
}

TEST_F(PlayerTest, WorkTimeStartsFromNowAndExtendsWithoutASecondEvent) {
    SaveManager::SavePlayerWorkTime(DateTime(2026, 12, 1));  // long expired
    StartLife();
    int events = 0;
    auto connection = Player::WorkTimeStatusChanged.Connect(nullptr, [&] { ++events; });
    player_->AddWorkTime(30);
    // Half an hour from the device clock's 12:00, not from the old expiry date.
    EXPECT_EQ(Player::WorkTimeExpirationDate(), DateTime(2026, 12, 23, 12, 30));
    EXPECT_TRUE(Player::IsWorkTime());
    player_->AddWorkTime(30);
    // Time still running is extended from its end: 12:30 plus 30 minutes. The status stays on, so
    // no second event is raised.
    EXPECT_EQ(Player::WorkTimeExpirationDate(), DateTime(2026, 12, 23, 13, 0));
    EXPECT_EQ(events, 1);

    // Moves the clock to 14:00, past the expiry at 13:00. The frame after it notices the end and
    // raises the second event.
    DeviceClock::Add(TimeSpan::FromHours(2));
    FrameStepper::Step();
    EXPECT_FALSE(Player::IsWorkTime());
    EXPECT_EQ(events, 2);
}

TEST_F(PlayerTest, TheBoostsAreSharedByEveryLife) {
    StartLife();
    player_->AddLifePotion(60);
    // Another save slot still reads the same expiry, so the potion is not stored per life.
    SaveManager::CurrentSaveIndex(3);
    EXPECT_EQ(SaveManager::LoadPlayerLifePotion(), DateTime(2026, 12, 23, 13, 0));
}

struct SpanCase {
    TimeSpan span;
    const char* text;
};

TEST(PlayerCountdownTest, TheLargestUnitAboveOneChoosesTheForm) {
    // A unit leads only when the span is strictly longer than one of it. Exactly one hour
    // therefore falls to the minutes form and reads "m:00 s:00", while five seconds more give
    // "h:01 m:00 s:05". The days form leaves the seconds out.
    const std::vector<SpanCase> cases = {
        {TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3), "d:01 h:02 m:03"},
        {TimeSpan::FromSeconds(59), "s:59"},
        {TimeSpan::FromHours(1), "m:00 s:00"},
        {TimeSpan::FromHours(1) + TimeSpan::FromSeconds(5), "h:01 m:00 s:05"},
        {TimeSpan::FromDays(1), "h:00 m:00 s:00"},
        {TimeSpan::FromMinutes(1), "s:00"},
        {TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(7), "m:02 s:07"},
    };
    for (const auto& c : cases) EXPECT_EQ(Player::TimeSpanToString(c.span), c.text);
}

}  // namespace
