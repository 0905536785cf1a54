/*
 * Plays the phone's chats through the loaded game scene: an event is put to a contact directly or
 * left to a day change, frames run until its lines have come, and the outcome is read from the
 * player's stats, the contact's story, the saves and the "phone" section of the state dump.
 * Loading the scene "Game" again serves as a restart, so whatever must survive or be reset has to
 * be in the saves before that. Labels and text keys are matched literally, which ties the tests to
 * the wording and order of the game's events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TimeController.h"
#include "phone/MobileDump.h"
#include "platform/app/StateDump.h"
#include "platform/log/DebugLog.h"
#include "platform/random/Random.h"
#include "phone/MobileUserSave.h"
#include "screen/BackController.h"
#include "screen/TabsController.h"
#include "shell/LocalizationController.h"
#include "phone/PhoneFixture.h"

using Json = nlohmann::ordered_json;
using platform::DateTime;

namespace {

class PhoneScenarioTest : public testsupport::PhoneFixture {
protected:
    // Hides the fixture's Dump(const char*) inside this class, which is why that one is called
    // here with its class name.
    static Json Dump() { return PhoneFixture::Dump("phone"); }
    static std::string Stored(const std::string& saveKey) {
        return SaveManager::LoadMobileUser(saveKey, "");
    }
};

TEST_F(PhoneScenarioTest, ADirectEventChangesTheLifeAndWritesWhy) {
    // Read before the event, so the checks measure the change alone and don't depend on the stats
    // the life starts with.
    const std::int64_t money = Player::Money();
    const float mood = Player::Mood();
    Deliver("Mother", "Mother01");
    Settle();
    EXPECT_EQ(Player::Money(), money + 200);
    EXPECT_FLOAT_EQ(Player::Mood(), mood + 4);
    const MobileUser& mother = User("Mother");
    // An ASSERT, because the checks below index the story's second line and must not run on a
    // shorter one.
    ASSERT_EQ(Keys(mother), (std::vector<std::string>{"Mob_Mother_01_say", "Mob_Mother_01_note"}));
    EXPECT_EQ(mother.Story[1].who, Message::FromService);
    EXPECT_EQ(mother.Story[1].money, 200);
    EXPECT_EQ(mother.Story[1].mood, 4);
    EXPECT_NE(Stored("Mother").find("Mob_Mother_01_note"), std::string::npos);
    EXPECT_TRUE(mother.MobileEvents[0].wasHappened);
    // The contact's row counts the line it wrote, not the service line.
    const Json dump = Dump();
    EXPECT_EQ(dump["unread"], 1);
    EXPECT_EQ(dump["contacts"][0]["key"], "Mother");
}

// One answer with its expected outcome: the button to tap, the change to a health of 50, the saved
// flag it raises and the chat's text keys in order.
struct AnswerCase {
    const char* label;
    int health;
    MobileEventType flag;
    std::vector<std::string> lines;
};

TEST_F(PhoneScenarioTest, EachAnswerOfAQuestionGivesItsOutcome) {
    const AnswerCase cases[] = {
        {"Book me in", 8, MobileEventType::Doctor,
         {"Mob_Doctor_01_q", "Mob_Doctor_01_ra", "Mob_Doctor_01_ar_say", ""}},
        {"I'm fine", -4, MobileEventType::NoDoctor,
         {"Mob_Doctor_01_q", "Mob_Doctor_01_rb", "Mob_Doctor_01_br_say", ""}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases share the saves, so each one first resets health, the chat and its flag, then
        // loads the scene to start from them. Health then ends at 50 + 8 = 58 for the first and 50
        // - 4 = 46 for the second.
        SaveManager::SavePlayerHealth(50);
        SaveManager::SaveMobileUser("Doctor", "");
        SaveManager::SaveEvent(c.flag, false);
        platform::SceneManager::LoadScene("Game");
        Frames(3);
        const std::int64_t money = Player::Money();
        Deliver("Doctor", "Doctor01");
        OpenPhone();
        TapLabel("Dr. Petrova");
        Frames(3);
        EXPECT_EQ(Dump()["contacts"][0]["pending"]["answers"],
                  (Json{"Book me in", "I'm fine"}));
        TapLabel(c.label);
        Settle();
        EXPECT_EQ(Keys(User("Doctor")), c.lines);
        EXPECT_FLOAT_EQ(Player::Health(), 50.0f + c.health);
        EXPECT_TRUE(SaveManager::LoadEvent(c.flag));
        EXPECT_EQ(User("Doctor").currentMobileEvent, nullptr);
        EXPECT_TRUE(Dump()["contacts"][0]["pending"].is_null());
        // Only the paid check-up costs money.
        EXPECT_EQ(Player::Money() < money, c.flag == MobileEventType::Doctor);
    }
}

TEST_F(PhoneScenarioTest, AnAnswerCanLeadToASecondQuestion) {
    // Cleared first, so that finding the flag set at the end proves this chat raised it.
    SaveManager::SaveEvent(MobileEventType::NoDoctor, false);
    const float health = Player::Health();
    // The taps and their slides take some seconds: a slow clock keeps the
    // three days of the question open meanwhile.
    TimeController::Instance()->SecondForDay(2);
    Deliver("Doctor", "Doctor02");
    OpenPhone();
    TapLabel("Dr. Petrova");
    TapLabel("I'll manage");
    Settle();
    const Json pending = Dump()["contacts"][0]["pending"];
    // The first answer doesn't close the event: it stays pending with a new question and new
    // answers. Health is unchanged until the second answer brings the whole -12.
    EXPECT_EQ(pending["follow_up"], true);
    EXPECT_EQ(pending["answers"], (Json{"Fine, prescribe them", "I'm sure"}));
    EXPECT_FLOAT_EQ(Player::Health(), health);
    TapLabel("I'm sure");
    Settle();
    EXPECT_EQ(Keys(User("Doctor")),
              (std::vector<std::string>{"Mob_Doctor_02_q", "Mob_Doctor_02_rb", "Mob_Doctor_02_b_q",
                                        "Mob_Doctor_02_b_br_say", ""}));
    EXPECT_FLOAT_EQ(Player::Health(), health - 12);
    EXPECT_TRUE(SaveManager::LoadEvent(MobileEventType::NoDoctor));
    EXPECT_EQ(User("Doctor").currentMobileEvent, nullptr);
}

TEST_F(PhoneScenarioTest, AnIgnoredQuestionExpiresAfterItsDaysWithItsOutcome) {
    MobileEvent& question = Deliver("Doctor", "Doctor01");
    const DateTime asked = Player::DateCurrent();
    const float health = Player::Health();
    EXPECT_EQ(question.dayToChoise, 3);
    // Put on the 2nd for three days, it is answered for it as the 5th begins.
    while (Player::DateCurrent() < asked.Date().AddDays(3)) {
        // Checked before each step, so the question has to be open right up to midnight. Date()
        // drops the time of day: asked at 10:00 on the 2nd, it runs out at 00:00 on the 5th, after
        // 62 hours and not 72.
        EXPECT_TRUE(question.isActive) << Player::DateCurrent().ToString("dd.MM.yyyy HH:mm");
        Frames(1, 0.1);
    }
    Settle();
    EXPECT_FALSE(question.isActive);
    EXPECT_TRUE(question.wasHappened);
    EXPECT_EQ(Keys(User("Doctor")),
              (std::vector<std::string>{"Mob_Doctor_01_q", "Mob_Doctor_01_ir_say", ""}));
    EXPECT_FLOAT_EQ(Player::Health(), health - 2);
}

// The events that have been put to the player so far.
std::vector<const MobileEvent*> Delivered() {
    // The pointers lead into the contacts' own lists, so they hold only while those lists stay in
    // place. The order is by contact, not by time of arrival.
    std::vector<const MobileEvent*> events;
    for (const auto& weak : MobileController::Instance()->Users) {
        for (const MobileEvent& event : weak->MobileEvents) {
            // Both flags are needed: a question waiting for its answer is active but hasn't
            // happened, and one that has run out is the reverse.
            if (event.isActive || event.wasHappened) events.push_back(&event);
        }
    }
    return events;
}

TEST_F(PhoneScenarioTest, DayChangesDeliverAPositiveQuestionThenTwoDirectEvents) {
    // The fixture put the next event in the year 2100; this makes one due at once.
    Phone().NextEventDate = Player::DateCurrent();
    std::vector<const MobileEvent*> seen;
    // At most 2000 frames of 0.1 seconds, or 200 seconds, so a delivery that never comes ends in
    // the failed size check below and not in an endless loop.
    for (int guard = 0; guard < 2000 && seen.size() < 3; ++guard) {
        Frames(1, 0.1);
        // Looking after every frame is what puts the events in order of arrival, since Delivered()
        // lists them by contact.
        for (const MobileEvent* event : Delivered()) {
            if (std::find(seen.begin(), seen.end(), event) == seen.end()) seen.push_back(event);
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0]->IsChoice());
    EXPECT_FALSE(seen[1]->IsChoice());
    EXPECT_FALSE(seen[2]->IsChoice());
    for (const MobileEvent* event : seen) EXPECT_TRUE(event->IsPositive) << event->name;
    EXPECT_EQ(SaveManager::LoadMobileNextEventFastNumber(), 3);
    EXPECT_GT(SaveManager::LoadMobileNextEventDate(), Player::DateCurrent());
}

TEST_F(PhoneScenarioTest, ANewMessageBadgesThePhonesTabAndLightsItsDot) {
    // Moves off the phone's tab, number 2, so the message arrives while another tab is open;
    // opening tab 2 later has to clear its badge.
    TapPath("Canvas/GameScreen/TabBar/Tab0/Button");
    Frames(40);
    Phone().NextEventDate = Player::DateCurrent();
    Days(1);
    EXPECT_TRUE(TabsController::Instance()->NotifGO[2]->ActiveSelf());
    EXPECT_TRUE(Phone().NotificationGO->ActiveSelf());
    TapPath("Canvas/GameScreen/TabBar/Tab2/Button");
    Frames(40);
    EXPECT_FALSE(TabsController::Instance()->NotifGO[2]->ActiveSelf());
}

TEST_F(PhoneScenarioTest, TheBackKeyLeavesAChatThenThePhone) {
    Deliver("Mother", "Mother03");
    Settle();
    OpenPhone();
    TapLabel("Mom");
    Frames(3);
    EXPECT_EQ(Dump()["chat"], "Mother");
    BackController::DoBack();
    Frames(3);
    EXPECT_TRUE(Dump()["open"].get<bool>());
    EXPECT_TRUE(Dump()["chat"].is_null());
    BackController::DoBack();
    // No frames run after the back key here: the phone has to count as closed at once.
    EXPECT_FALSE(Dump()["open"].get<bool>());
}

TEST_F(PhoneScenarioTest, TheScreenIsCrackedUntilTheSecondSection) {
    EXPECT_TRUE(Dump()["cracked"].get<bool>());
    OpenPhone();
    EXPECT_TRUE(Phone().CrackGO->ActiveSelf());
    // Index 6 with experience under "Work201" moves the life on from the fixture's index 1 and
    // "Work102". The scene is loaded again to start from these saves.
    SaveManager::SaveExperience("Work201", 0);
    SaveManager::SaveCurrentIndex("Work", 6);
    platform::SceneManager::LoadScene("Game");
    Frames(3);
    EXPECT_FALSE(Dump()["cracked"].get<bool>());
}

TEST_F(PhoneScenarioTest, AStoredChatThatCannotBeReadStartsThatContactOver) {
    Deliver("Mother", "Mother01");
    Settle();
    const std::string mother = Stored("Mother");
    // Four kinds of damage: text that isn't JSON, lists nested 200 deep, a story that is a string
    // and not a list, and a complete line whose "who" is 7.
    const std::string damages[] = {
        "{not json",
        std::string(200, '[') + std::string(200, ']'),
        R"({"Story":"lines","lastEventDates":[],"isEventActive":[],"wasEventHappeneds":[],"fromPart":0})",
        R"({"Story":[{"who":7,"isRead":true,"textKey":"k","dateSave":{"Y":1,"M":1,"D":1,"h":0,"m":0,"s":0},"money":0,"health":0,"mood":0}],"lastEventDates":[],"isEventActive":[],"wasEventHappeneds":[],"fromPart":0})",
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 40));
        SaveManager::SaveMobileUser("Mike", damage);
        // Emptied just before the load, so the count below covers this case's messages and not
        // those of earlier ones.
        platform::DebugLog::Clear();
        platform::SceneManager::LoadScene("Game");
        Frames(3);
        EXPECT_TRUE(User("Mike").Story.empty());
        // The unreadable text is kept unchanged under the contact's key with " damaged" added,
        // while a fresh chat that parses takes its place.
        EXPECT_EQ(SaveManager::LoadMobileUser("Mike damaged", ""), damage);
        std::string problem;
        EXPECT_TRUE(MobileUserSave::Parse(Stored("Mike"), problem).has_value()) << problem;
        EXPECT_EQ(Stored("Mother"), mother);
        EXPECT_EQ(Keys(User("Mother")).size(), 2u);
        int phoneLines = 0;
        for (const auto& line : platform::DebugLog::Lines()) {
            // The comparison adds 1 for a matching line and 0 for another; the damage has to be
            // reported exactly once.
            phoneLines += line.text.find("Phone: the stored chat of Mike") != std::string::npos;
        }
        EXPECT_EQ(phoneLines, 1);
    }
}

TEST_F(PhoneScenarioTest, ARestartKeepsEveryChatAndThePendingQuestions) {
    // Paused, so that no question runs out while the test taps.
    TimeController::SetPause(true);
    Deliver("Mother", "Mother01");
    Deliver("Doctor", "Doctor02");
    Deliver("Police", "Police03");
    Frames(2);
    OpenPhone();
    TapLabel("Dr. Petrova");
    TapLabel("I'll manage");
    Settle();
    const std::vector<std::string> mother = Keys(User("Mother"));
    const std::vector<std::string> doctor = Keys(User("Doctor"));
    const DateTime asked = User("Police").currentMobileEvent->dateStart;
    const std::string stored = Stored("Doctor");

    platform::SceneManager::LoadScene("Game");
    // Set again after the load, so the questions stay open whether or not the pause outlives the
    // scene.
    TimeController::SetPause(true);
    Frames(60);
    EXPECT_EQ(Keys(User("Mother")), mother);
    EXPECT_EQ(Keys(User("Doctor")), doctor);
    ASSERT_NE(User("Doctor").currentMobileEvent, nullptr);
    // The chat has to resume at the follow-up, not at the event's first question.
    EXPECT_EQ(User("Doctor").currentMobileEvent->PendingQuestion()->messageKey, "Mob_Doctor_02_b_q");
    ASSERT_NE(User("Police").currentMobileEvent, nullptr);
    // The expected date is cut to whole seconds. A second has 10,000,000 ticks, so a start at
    // 12.3456789 seconds loses 3,456,789 ticks and is compared as 12.
    EXPECT_EQ(User("Police").currentMobileEvent->dateStart, asked.AddTicks(-(asked.Ticks() % 10'000'000)));
    // Restoring the questions writes no line twice.
    EXPECT_EQ(Stored("Doctor"), stored);
    OpenPhone();
    TapLabel("Dr. Petrova");
    TapLabel("Fine, prescribe them");
    Settle();
    EXPECT_EQ(Keys(User("Doctor")).back(), "");
    EXPECT_EQ(User("Doctor").currentMobileEvent, nullptr);
}

}  // namespace
