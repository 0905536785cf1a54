/*
 * Drives the reminders the way a device would: the application loses focus, the manual clock moves
 * on, and focus returns. Once Initializer::Ensure has run, a departure records the session and, if
 * notifications are on, schedules reminders, which the return cancels. Without a roster there are
 * three of them; with one there is a single reminder, taken in turn. Session figures and the
 * roster position are kept in Prefs under spawnTime, sessionTime and DailyNotificationIndex, and
 * the tests read them back from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AdjustLogger.h"
#include "platform/app/AppFocus.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LocalNotifications.h"
#include "platform/time/DeviceClock.h"
#include "services/push/Initializer.h"
#include "services/push/PushNotifications.h"
#include "services/push/PushNotificationsCreator.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "support/EngineTest.h"

using platform::AppFocus;
using platform::DateTime;
using platform::DeviceClock;
using platform::Prefs;

namespace {

// A scheduled reminder cut down to what the tests compare, with its time as text to the minute.
struct Shown {
    std::string fireTime;
    std::string body;
};

// The run's reminders started as the program starts them, the device clock
// at a fixed time, the game's own text tables.
class PushNotificationsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::Use(&store_);
        LocalizationController::LoadTables();
        LocalizationController::CurrentLanguage(Language::en);
        // The clock stands still unless a test moves it, so expected times can be written out
        // exactly. 20:00 is minute 1200 of the day.
        DeviceClock::SetManual(DateTime(2026, 12, 24, 20, 0));
    }
    void TearDown() override {
        EngineTest::TearDown();
        // store_ is a member and goes away with the fixture, so Prefs must not keep pointing at
        // it.
        Prefs::Use(nullptr);
    }

    // Not part of SetUp, because some tests have to act first: turn the switch off, leave an old
    // reminder behind, or change focus before the start.
    static void Start() { Initializer::Ensure(); }

    // The clock moves between the two focus changes, so the seconds count as time away.
    static void LeaveAndReturnAfter(double seconds) {
        AppFocus::Set(false);
        DeviceClock::Add(platform::TimeSpan::FromSeconds(seconds));
        AppFocus::Set(true);
    }

    static std::vector<Shown> Scheduled() {
        std::vector<Shown> shown;
        for (const auto& n : platform::LocalNotifications::Service().Scheduled()) {
            shown.push_back({n.fireTime.ToString("yyyy-MM-dd HH:mm"), n.body});
        }
        return shown;
    }

    platform::MemoryPrefStore store_;
};

TEST_F(PushNotificationsTest, LeavingSchedulesTheThreeRemindersInTheChosenLanguageAndReturningCancelsThem) {
    struct Case {
        Language language;
        std::string body;
    };
    const Case cases[] = {
        {Language::en, "I want to quickly become a banker, help me!"},
        {Language::ru, "Хочу побыстрее стать банкиром, помоги мне!"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The language changes after Start and between departures, so the text has to be chosen
        // when the reminders are scheduled.
        LocalizationController::CurrentLanguage(c.language);
        AppFocus::Set(false);
        const auto shown = Scheduled();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0].fireTime, DeviceClock::Now().AddHours(8).ToString("yyyy-MM-dd HH:mm"));
        EXPECT_EQ(shown[1].fireTime, DeviceClock::Now().AddHours(24).ToString("yyyy-MM-dd HH:mm"));
        EXPECT_EQ(shown[2].fireTime, DeviceClock::Now().AddHours(48).ToString("yyyy-MM-dd HH:mm"));
        for (const Shown& s : shown) EXPECT_EQ(s.body, c.body);
        for (const auto& n : platform::LocalNotifications::Service().Scheduled()) {
            EXPECT_EQ(n.title, "Coinspire");
            EXPECT_EQ(n.largeIcon, "large_icon");
        }
        // Returning empties the schedule, so the next language starts from nothing and again finds
        // exactly three.
        AppFocus::Set(true);
        EXPECT_TRUE(Scheduled().empty());
    }
}

TEST_F(PushNotificationsTest, LeavingAtEightInTheEveningFiresAtFourAndEightOnTheNextDays) {
    Start();
    AppFocus::Set(false);
    const auto shown = Scheduled();
    ASSERT_EQ(shown.size(), 3u);
    // Eight hours after 20:00 is already the next day, so the first reminder carries the date of
    // the 25th.
    EXPECT_EQ(shown[0].fireTime, "2026-12-25 04:00");
    EXPECT_EQ(shown[1].fireTime, "2026-12-25 20:00");
    EXPECT_EQ(shown[2].fireTime, "2026-12-26 20:00");
}

TEST_F(PushNotificationsTest, WithTheSwitchOffNothingIsScheduledButTheSessionIsStillWritten) {
    Settings::IsNotificationOn(false);
    Start();
    DeviceClock::Add(platform::TimeSpan::FromSeconds(90));
    AppFocus::Set(false);
    EXPECT_TRUE(Scheduled().empty());
    // The minute is that of the session's start, 20:00, not of the departure a minute and a half
    // later. The default of -1 would show that nothing was written.
    EXPECT_EQ(Prefs::GetInt("spawnTime", -1), 20 * 60);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sessionTime", -1), 90);

    // With a roster the switch must hold as well: nothing is scheduled, and the turn doesn't move
    // on, so its key is never written.
    PushNotifications::CreateNotificationRoster({"a", "b", "c"});
    LeaveAndReturnAfter(60);
    AppFocus::Set(false);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_FALSE(Prefs::HasKey("DailyNotificationIndex"));
}

TEST_F(PushNotificationsTest, TheRosterIsTakenInTurnOncePerDeparture) {
    Start();
    PushNotifications::CreateNotificationRoster({"zero", "one", "two"});
    std::vector<std::string> bodies;
    // Four departures over three entries, to reach the wrap from the last entry to the first.
    for (int i = 0; i < 4; ++i) {
        AppFocus::Set(false);
        const auto shown = Scheduled();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].fireTime, DeviceClock::Now().AddHours(24).ToString("yyyy-MM-dd HH:mm"));
        bodies.push_back(shown[0].body);
        AppFocus::Set(true);
    }
    // The index moves on before an entry is picked. Starting from no stored value it goes 1, 2, 0,
    // 1, and the last of these stays in Prefs.
    EXPECT_EQ(bodies, (std::vector<std::string>{"one", "two", "zero", "one"}));
    EXPECT_EQ(Prefs::GetInt("DailyNotificationIndex", -1), 1);
}

TEST_F(PushNotificationsTest, AStoredRosterIndexOutOfRangeStillPicksAnEntry) {
    // The pick is the stored index plus one, wrapped into 0 to 2 even when negative. 7 gives 8 and
    // so entry 2; -5 gives -4, which also wraps to 2; -1 gives 0. For the largest int the result
    // is 2 as well, though adding one in plain int would overflow.
    const std::pair<int, std::string> cases[] = {{7, "two"}, {-5, "two"}, {-1, "zero"}, {2147483647, "two"}};
    Start();
    PushNotifications::CreateNotificationRoster({"zero", "one", "two"});
    for (const auto& [stored, body] : cases) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("DailyNotificationIndex", stored);
        AppFocus::Set(false);
        ASSERT_EQ(Scheduled().size(), 1u);
        EXPECT_EQ(Scheduled()[0].body, body);
        AppFocus::Set(true);
    }
}

TEST_F(PushNotificationsTest, ReturningWithinHalfAMinuteContinuesTheSession) {
    DeviceClock::SetManual(DateTime(2026, 12, 24, 10, 30));
    Start();
    DeviceClock::Add(platform::TimeSpan::FromSeconds(600));
    // Exactly 30 seconds away still belongs to the same session, so its start stays at 10:30. The
    // record holds the 600 seconds measured at the departure.
    LeaveAndReturnAfter(30);
    EXPECT_EQ(PushNotificationsCreator::TimeSessionStart(), DateTime(2026, 12, 24, 10, 30));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sessionTime", -1), 600);
    EXPECT_EQ(Prefs::GetInt("spawnTime", -1), 10 * 60 + 30);

    // One second more away begins a new session at the moment of return.
    LeaveAndReturnAfter(31);
    EXPECT_EQ(PushNotificationsCreator::TimeSessionStart(), DeviceClock::Now());
    // A shorter later session leaves the longest one on record.
    DeviceClock::Add(platform::TimeSpan::FromSeconds(100));
    AppFocus::Set(false);
    // The first session ran 600 seconds, then the 30 away that were counted in, up to the second
    // departure. The later one of 100 seconds replaces neither this length nor the start minute,
    // which happens to be 630 too.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sessionTime", -1), 630);
    EXPECT_EQ(Prefs::GetInt("spawnTime", -1), 10 * 60 + 30);
}

TEST_F(PushNotificationsTest, TheSpawnMinuteRoundsHalvesToTheEvenNeighbour) {
    // Halves go to the even neighbour: 630.5 down to 630 and 631.5 up to 632, where ordinary
    // rounding would give 631 for the first. 10:31:31 is past the half and simply rounds up.
    const std::pair<DateTime, int> cases[] = {
        {DateTime(2026, 12, 24, 10, 30, 30), 630},  // 630.5
        {DateTime(2026, 12, 24, 10, 31, 30), 632},  // 631.5
        {DateTime(2026, 12, 24, 10, 31, 31), 632},
    };
    for (const auto& [start, minute] : cases) {
        SCOPED_TRACE(minute);
        // The sessions all last five seconds, so each case begins from a reset state and not from
        // the session before it.
        PushNotificationsCreator::Reset();
        DeviceClock::SetManual(start);
        PushNotificationsCreator::StartSession();
        DeviceClock::Add(platform::TimeSpan::FromSeconds(5));
        PushNotificationsCreator::WriteData();
        EXPECT_EQ(Prefs::GetInt("spawnTime", -1), minute);
    }
}

TEST_F(PushNotificationsTest, StartUpCancelsWhatAnEarlierRunLeftAndFocusDoesNothingBeforeIt) {
    // Nothing listens to focus before the start, so this departure schedules nothing.
    AppFocus::Set(false);
    EXPECT_TRUE(Scheduled().empty());
    AppFocus::Set(true);

    auto& service = platform::LocalNotifications::Service();
    service.RegisterChannel({"old", "Old", "", 3});
    // The old reminder is dated after the fixture's clock, so it is still waiting when the program
    // starts.
    service.Send({"left", "over", "", "", "old", DateTime(2027, 1, 1), false});
    Prefs::SetInt("spawnTime", 600);
    Start();
    EXPECT_TRUE(Scheduled().empty());
    // A desktop keeps no channels between runs: the loaded one is made again.
    EXPECT_NE(service.FindChannel("coinspire_reminders"), nullptr);
    AppFocus::Set(false);
    // Exactly three: the usual reminders are back and the old one is not among them.
    EXPECT_EQ(Scheduled().size(), 3u);
}

TEST_F(PushNotificationsTest, TheDeviceTokenReachesTheAttributionServiceButNeverTheLog) {
    // Clears any token from before, so that the one found below was handed over by this start.
    AdjustLogger::Reset();
    Start();
    const std::string token = PushNotifications::Impl()->DeviceToken();
    // An empty token would be found in any line of text, and the search of the log below would
    // mean nothing.
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(AdjustLogger::HasDeviceToken());
    bool logged = false;
    for (const auto& line : platform::DebugLog::Lines()) logged = logged || line.text.find(token) != std::string::npos;
    EXPECT_FALSE(logged);
    EXPECT_EQ(CountLogged(PushNotifications::LogPrefix + "The registration token was retrieved"), 1);
}

}  // namespace
