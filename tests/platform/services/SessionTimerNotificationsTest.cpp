/*
 * Checks how reminders are handed to systemd user timers that run notify-send, how child processes
 * are started, and which notification service a run without a window gets. The fixture swaps the
 * real process runner for a lambda, so a sent reminder ends as an argument list to compare and no
 * timer is started. A channel has to be registered before a reminder that names it can be sent.
 * The later tests start real programs and read the shared debug log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ProcessRunner.h"
#include "platform/services/SessionTimerNotifications.h"

using platform::LocalNotification;
using platform::NotificationChannel;
using platform::SessionTimerNotifications;
using Command = std::vector<std::string>;

namespace {

// The service with a runner that records each command and answers with a set exit code.
class SessionTimerNotificationsTest : public testing::Test {
protected:
    // The lambda reaches commands_ and exitCode_ through this, and both are declared after
    // service_, so they are built later and destroyed earlier. The service may therefore call its
    // runner from Send and CancelAll, but not while it is being constructed or destroyed.
    SessionTimerNotifications service_{"/data/art/icons", [this](const Command& command) {
                                           commands_.push_back(command);
                                           return exitCode_;
                                       }};
    std::vector<Command> commands_;
    int exitCode_ = 0;
    // The last value sets the urgency: 3 gives "--urgency=normal" below, while a channel with 2
    // gives "--urgency=low".
    const NotificationChannel channel_{"reminders", "Coinspire", "Come back", 3};

    // The fifth value must equal the id of channel_, or Send refuses the reminder. The odd second
    // in the time shows that seconds reach the calendar expression.
    static LocalNotification Reminder(const std::string& title, const std::string& body) {
        return {title, body, "small_icon", "large_icon", "reminders", platform::DateTime(2026, 12, 25, 4, 0, 7), true};
    }
};

TEST_F(SessionTimerNotificationsTest, EachReminderIsATimerOfItsOwnThatRunsNotifySendWithTheTextsAsArguments) {
    service_.RegisterChannel(channel_);
    ASSERT_TRUE(service_.Send(Reminder("Coinspire", "Help me!")));
    ASSERT_TRUE(service_.Send(Reminder("Coinspire", "Again")));
    ASSERT_EQ(commands_.size(), 2u);
    // There are two "--" on purpose: the first ends the options of systemd-run, the second those
    // of notify-send, so a text that begins with a dash stays a text. The icon path is the folder
    // given to the service, the large icon's name and ".svg". AccuracySec is set because systemd
    // may otherwise delay a timer by up to a minute.
    const Command expected = {"systemd-run",
                              "--user",
                              "--quiet",
                              "--collect",
                              "--unit=coinspire-reminder-1",
                              "--on-calendar=2026-12-25 04:00:07",
                              "--timer-property=AccuracySec=1s",
                              "--",
                              "notify-send",
                              "--app-name=Coinspire",
                              "--urgency=normal",
                              "--icon=/data/art/icons/large_icon.svg",
                              "--",
                              "Coinspire",
                              "Help me!"};
    EXPECT_EQ(commands_[0], expected);
    // Index 4 is the unit argument. The number must differ for each pending reminder, since two
    // units cannot share a name.
    EXPECT_EQ(commands_[1][4], "--unit=coinspire-reminder-2");
    EXPECT_EQ(service_.Scheduled().size(), 2u);
}

TEST_F(SessionTimerNotificationsTest, TextsReachTheNotificationLiterally) {
    struct Case {
        std::string body;
        std::string passed;
    };
    // The three control characters of the third case, newline, tab and 0x7f, each become one
    // space. Quotes, semicolons and Cyrillic letters pass unchanged, as no shell reads them.
    const Case cases[] = {
        {"--help", "--help"},                      // after "--": never an option
        {"$HOME and ${USER}", "$$HOME and $${USER}"},  // the service manager would expand $
        {"two\nlines\tand\x7f", "two lines and "},
        {"'; rm -rf ~ #", "'; rm -rf ~ #"},
        {"Зайди в игру!", "Зайди в игру!"},
    };
    service_.RegisterChannel(channel_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Without this the commands of earlier cases would add up and the size check would fail on
        // the second turn.
        commands_.clear();
        ASSERT_TRUE(service_.Send(Reminder(c.body, c.body)));
        ASSERT_EQ(commands_.size(), 1u);
        EXPECT_EQ(commands_[0].back(), c.passed);
        // Title and body carry the same text, so the last two arguments must both show the same
        // conversion.
        EXPECT_EQ(commands_[0][commands_[0].size() - 2], c.passed);
    }
}

TEST_F(SessionTimerNotificationsTest, ALowChannelIsQuietAndHasNoIconWithoutOne) {
    service_.RegisterChannel({"quiet", "Quiet", "", 2});
    LocalNotification reminder = Reminder("T", "B");
    reminder.channelId = "quiet";
    // The small icon stays set, which shows that it does not stand in for a missing large one.
    reminder.largeIcon.clear();
    ASSERT_TRUE(service_.Send(reminder));
    const Command& command = commands_.at(0);
    EXPECT_NE(std::find(command.begin(), command.end(), "--urgency=low"), command.end());
    EXPECT_EQ(std::count_if(command.begin(), command.end(),
                            [](const std::string& arg) { return arg.rfind("--icon=", 0) == 0; }),
              0);
}

TEST_F(SessionTimerNotificationsTest, AFailedOrUnknownScheduleIsNotKept) {
    // With no channel registered, Send fails before it reaches the runner, hence the empty command
    // list.
    EXPECT_FALSE(service_.Send(Reminder("T", "no channel yet")));
    EXPECT_TRUE(commands_.empty());
    service_.RegisterChannel(channel_);
    // Any reminder kept in Scheduled has to have a timer behind it, so one that systemd-run
    // rejects must not be listed.
    exitCode_ = 1;
    EXPECT_FALSE(service_.Send(Reminder("T", "refused")));
    EXPECT_TRUE(service_.Scheduled().empty());
}

TEST_F(SessionTimerNotificationsTest, CancellingStopsEveryTimerOfTheGameByName) {
    service_.RegisterChannel(channel_);
    ASSERT_TRUE(service_.Send(Reminder("T", "B")));
    commands_.clear();
    exitCode_ = 5;  // nothing left to stop is no failure
    service_.CancelAll();
    // One command covers all timers: the pattern is passed as it is and systemctl matches it
    // against the unit names itself.
    EXPECT_EQ(commands_, (std::vector<Command>{{"systemctl", "--user", "--quiet", "stop", "coinspire-reminder-*.timer"}}));
    EXPECT_TRUE(service_.Scheduled().empty());
    // Numbering starts again, so the units of the next departure have the same names.
    exitCode_ = 0;
    ASSERT_TRUE(service_.Send(Reminder("T", "B")));
    EXPECT_EQ(commands_.back()[4], "--unit=coinspire-reminder-1");
}

TEST(ProcessRunnerTest, RunsTheProgramWithItsArgumentsAsTheyAreWithoutAShell) {
    struct Case {
        Command command;
        int code;
    };
    // "test" exits with 0 when both strings are equal. A shell would split "a; exit 7" at the
    // semicolon and end with 7, so 0 proves the argument arrived whole. A program that cannot be
    // found and an empty command both give -1, which no normal exit code can equal.
    const Case cases[] = {
        {{"true"}, 0},
        {{"false"}, 1},
        {{"test", "a; exit 7", "=", "a; exit 7"}, 0},
        {{"test", "$HOME", "=", "$HOME"}, 0},
        {{"no-such-program-coinspire"}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        // An empty command has no element 0 to read.
        SCOPED_TRACE(c.command.empty() ? "(empty)" : c.command[0]);
        EXPECT_EQ(platform::ProcessRunner::Run(c.command), c.code);
    }
}

TEST(ProcessRunnerTest, FindsProgramsOnThePath) {
    EXPECT_TRUE(platform::ProcessRunner::IsOnPath("sh"));
    EXPECT_TRUE(platform::ProcessRunner::IsOnPath("/bin/sh"));
    EXPECT_FALSE(platform::ProcessRunner::IsOnPath("no-such-program-coinspire"));
}

TEST(LocalNotificationsTest, ARunWithoutAWindowOnlyRecordsAndSaysSoOnce) {
    // The service and the log are shared by the whole process, so both are reset first; otherwise
    // a line from an earlier test would be counted, or the message would already have been given.
    platform::LocalNotifications::Reset();
    platform::DebugLog::Clear();
    EXPECT_EQ(platform::LocalNotifications::Service().Kind(), "recording");
    EXPECT_EQ(platform::LocalNotifications::Service().Kind(), "recording");
    const auto& lines = platform::DebugLog::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.text.rfind("Reminders are only recorded", 0) == 0; }),
              1);
}

}  // namespace
