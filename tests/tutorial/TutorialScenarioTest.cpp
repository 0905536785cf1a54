/*
 * Plays the tutorial in the real game scene and checks which step shows, what is saved and how the
 * rest of the game behaves meanwhile. Saved progress is written first, then Open and Settle bring
 * the step up, and Step() gives its key, empty when none is up. Progress is kept per chain under
 * its first step's key, so finishing Work4 saves Work1. Tests that loop over cases wipe the shared
 * store between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/ItemType.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "end_of_life/GameOver.h"
#include "minigames/SlotController.h"
#include "phone/MessageController.h"
#include "phone/MobileController.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "screen/SubTab.h"
#include "screen/TabsController.h"
#include "shell/LocalizationController.h"
#include "tutorial/TutorFixture.h"

using platform::DateTime;
using platform::GameObject;
using testsupport::Hand;
using testsupport::TutorFixture;

namespace {

constexpr const char* CareerTab = "Canvas/GameScreen/TabBar/Tab3/Button";
constexpr const char* StuffTab = "Canvas/GameScreen/TabBar/Tab0/Button";
constexpr int CareerTabIndex = 3;

// Every chain of the first session, before the one a case is about.
const std::vector<std::string> UpToGirl{"Hello", "Work1", "FoodBefore", "Food1", "Home1",
                                        "Study1", "StudyExp", "Quick1", "Life", "Goal1"};
const std::vector<std::string> UpToCar{"Hello", "Work1", "FoodBefore", "Food1", "Home1", "Study1",
                                       "StudyExp", "Quick1", "Life", "Goal1", "Girl1"};
// "Last" has to stay the final entry: the test of the last step copies this list and drops its end
// to leave that chain undone.
const std::vector<std::string> AllButSlot{"Hello", "Work1", "FoodBefore", "Food1", "Home1", "Study1", "StudyExp",
                                          "Quick1", "Life", "Goal1", "Girl1", "Car1", "Last"};

class TutorialScenarioTest : public TutorFixture {
protected:
    static bool Saved(const std::string& key) { return SaveManager::LoadTutorComplited(key); }
    static int Tab() { return TabsController::Instance()->currentTab; }
    // Opens the homes and presses the back key, which closes them unless it waits.
    static bool BackLeavesAListOpen() {
        // True means the key was held back. The list has to finish opening before the key and, if
        // it closes, finish closing before it is looked at.
        SubTab::Instance()->Show(SubTab::Homes);
        Settle();
        platform::Input::PressBack();
        Frames(1);
        Settle();
        return SubTab::Instance()->isActive();
    }
};

// A lesson the life has already learnt is passed over: its chain is written
// as done and the next chain comes up in its place.
struct LearntCase {
    const char* name;
    std::vector<std::string> before;
    std::function<void()> learn;
    std::string skipped;
    std::string shown;
};

TEST_F(TutorialScenarioTest, ALearntLessonSkipsItsChainAndIsSavedDone) {
    const Catalogue& c = ItemsController::LoadedCatalogue();
    const Study* driving = c.FindStudy("Study01");
    ASSERT_NE(driving, nullptr);
    // n may not pass the ten entries of UpToGirl. With 5 the list ends at Home1, so Study1 is the
    // next chain due.
    auto firstN = [](std::size_t n) { return std::vector<std::string>(UpToGirl.begin(), UpToGirl.begin() + n); };
    // Zero is a real value here: family index 0 is a chosen family, and experience 0 is a started
    // study, so Study1 is skipped and StudyExp shows. Experience equal to startMonth is a finished
    // study, which leads past both to Quick1.
    const LearntCase cases[] = {
        {"a family chosen", UpToGirl, [] { SaveManager::SaveCurrentIndex(ItemType::Family, 0); }, "Girl1", "Car1"},
        {"a car reached", UpToCar, [] { SaveManager::SaveIsReachedItem("Car02", true); }, "Car1", "Last"},
        {"a study started", firstN(5), [] { SaveManager::SaveExperience("Study01", 0); }, "Study1", "StudyExp"},
        {"a study finished", firstN(5),
         [driving] { SaveManager::SaveExperience("Study01", driving->startMonth); }, "StudyExp", "Quick1"},
    };
    for (const LearntCase& k : cases) {
        SCOPED_TRACE(k.name);
        store_.DeleteAll();
        SaveManager::SavesCount(1);
        SaveDone(k.before);
        k.learn();
        std::vector<std::string> reported;
        // Connected before Open, so a report made while the scene starts is caught too. It is
        // declared after the vector it fills and therefore destroyed before it.
        auto listening = TutorController::TutorialComplete.Connect(
            nullptr, [&reported](const std::string& key) { reported.push_back(key); });
        Open();
        Settle();
        EXPECT_TRUE(Saved(k.skipped));
        EXPECT_EQ(Step(), k.shown);
        EXPECT_TRUE(reported.empty()) << "a skipped chain is no lesson taken";
    }
}

TEST_F(TutorialScenarioTest, AnUnlearntLessonIsShown) {
    SaveDone(UpToGirl);
    Open();
    Settle();
    EXPECT_EQ(Step(), "Girl1");
    EXPECT_FALSE(Saved("Girl1"));
}

// The slot machine's chain waits for the day the player is old enough, and
// skips its first step when the machine has already paid in this life.
struct SlotCase {
    const char* name;
    std::int64_t slotSum;
    std::string shown;
};

TEST_F(TutorialScenarioTest, TheSlotChainStartsOnTheBirthday) {
    const SlotCase cases[] = {{"a newcomer to the machine", 0, "Slot1"},
                              {"the machine has paid already", 500, "Slot2"}};
    for (const SlotCase& k : cases) {
        SCOPED_TRACE(k.name);
        store_.DeleteAll();
        SaveManager::SavesCount(1);
        SaveDone(AllButSlot);
        SaveManager::SaveSlotSum(k.slotSum);
        // Born on 12 January 2006, the player is 20 on 5 January 2027 and turns 21 seven days
        // later. The other chains are saved as done, so none of them fills the wait.
        SaveManager::SavePlayerDateBirth(DateTime(2006, 1, 12));
        SaveManager::SavePlayerDateCurrent(DateTime(2027, 1, 5, 12, 0));
        Open();
        Settle();
        ASSERT_EQ(Step(), "") << "20 years old";
        // Game time moves with the frames. The cap of 100000 turns a clock that never reaches the
        // birthday into a failed check instead of an endless loop.
        for (int i = 0; i < 100000 && Player::DateCurrent() < DateTime(2027, 1, 12); ++i) Frames(1);
        Settle();
        EXPECT_EQ(Step(), k.shown);
    }
}

TEST_F(TutorialScenarioTest, ASlotStepIsDroppedWhileThePlayerIsTooYoung) {
    SaveDone(AllButSlot);
    Open();
    // Asks for the step directly, for the fixture's player of 18. The refusal leaves the chain
    // unsaved, so it can still come up at the right age.
    Tutor().ShowTutor(Tutor().Book().TutorSlot1);
    Settle();
    EXPECT_EQ(Step(), "");
    EXPECT_FALSE(Saved("Slot1"));
    EXPECT_FALSE(TutorController::IsTutorialNow());
}

TEST_F(TutorialScenarioTest, DuringAStepTheBackKeyOtherMessagesAndPhoneEventsWait) {
    Open();
    Settle();
    ASSERT_EQ(Step(), "Hello");
    EXPECT_TRUE(BackLeavesAListOpen()) << "the back key waits";
    MessageController::Instance()->ShowMessage(std::string("Your boss is calling"), false);
    Frames(1);
    EXPECT_EQ(Tutor().LineKey(), "TutorHello1");
    EXPECT_NE(MessageController::Instance()->MessageText->text, "Your boss is calling");
    LocalizationController::CurrentLanguage(Language::ru);
    Frames(1);
    EXPECT_EQ(MessageController::Instance()->MessageText->text,
              LocalizationController::GetText("TutorHello1", LocalizeType::Tutor))
        << "the line follows the language";
    EXPECT_NE(MessageController::Instance()->MessageText->text.find("Привет"), std::string::npos);
    MobileController* phone = MobileController::Instance();
    const DateTime due = phone->NextEventDate;
    // Work is set to the phone's own minimum, so too little work is not what stops the event; an
    // unchanged NextEventDate then shows that CheckEvent let nothing through.
    ItemsController::Instance()->workMaxPower = phone->minWork();
    phone->CheckEvent();
    EXPECT_EQ(phone->NextEventDate, due) << "the event is held back";

    // The same helper now has to give the opposite answer, which shows that the step was what kept
    // the list open above.
    SaveManager::SaveTutorEnabled(false);
    SaveDone(AllButSlot);
    Open();
    Settle();
    ASSERT_FALSE(TutorController::IsTutorialNow());
    EXPECT_FALSE(BackLeavesAListOpen()) << "without a step the back key works";
}

// A step can wait for as long as the player leaves it; the end of the life
// that comes meanwhile takes taps over it, and the step is there after a revival.
TEST_F(TutorialScenarioTest, ALifeThatEndsDuringAStepCanStillBeAnswered) {
    Open();
    Settle();
    ASSERT_EQ(Step(), "Hello");
    Player::Mood(20);
    Settle();
    // Hand::Tap fails on a covered target, so these taps also prove that the end-of-life screens
    // lie above the step. The warning at mood 20 is answered before mood 0 ends the life.
    Hand::Tap("#Canvas/GameOver/WarningPanel/Card/Ok");
    Player::Mood(0);
    Settle();
    Hand::Tap("What now?");
    Settle();
    ASSERT_TRUE(platform::IsShown(GameOver::Instance()->FieldGO));
    Hand::Tap("Revive now");
    Frames(240);  // the revival screen fades out
    EXPECT_FLOAT_EQ(Player::Mood(), 100);
    EXPECT_EQ(Step(), "Hello");
    Tap(Tutor().TargetPath());
    Settle();
    EXPECT_EQ(Tutor().LineKey(), "TutorHello2") << "the step goes on where it was";
}

TEST_F(TutorialScenarioTest, ATapOutsideTheHoleDoesNothingAndTheControlUnderItWorks) {
    SaveDone({"Hello"});
    Open();
    Settle();
    ASSERT_EQ(Step(), "Work1");
    ASSERT_EQ(Tutor().TargetPath(), CareerTab);
    const int lifeTab = Tab();
    // TapOver is needed here, since Tap would fail on a covered tab. The later Tap on CareerTab is
    // the opposite check: it fails unless the hole leaves that control uncovered.
    Hand::TapOver(StuffTab);
    Settle();
    EXPECT_EQ(Tab(), lifeTab);
    EXPECT_EQ(Step(), "Work1");
    TapAt({270, 500});
    Settle();
    EXPECT_EQ(Step(), "Work1");
    Tap(CareerTab);
    Settle();
    EXPECT_EQ(Tab(), CareerTabIndex);
    EXPECT_EQ(Step(), "Work2");
}

TEST_F(TutorialScenarioTest, ARestartInTheMiddleOfAChainResumesAtItsHead) {
    Open();
    Settle();
    TapThrough("Hello");
    ASSERT_EQ(Step(), "Work1");
    Tap(CareerTab);
    Settle();
    ASSERT_EQ(Step(), "Work2");
    // Work2 is left unfinished when the scene loads again. The saved mark covers the whole chain
    // and not the step reached, so the tutorial goes back to Work1.
    Open();
    Settle();
    EXPECT_EQ(Step(), "Work1") << "the chain that was under way starts again";
    TapThrough("Work4");
    EXPECT_TRUE(Saved("Work1"));
    Open();
    Settle();
    EXPECT_EQ(Step(), "FoodBefore") << "a finished chain stays finished";
}

// The food debuff may show only once the food lesson has begun.
TEST_F(TutorialScenarioTest, TheFoodDebuffWaitsForTheFoodLesson) {
    Open();
    Settle();
    EXPECT_FALSE(TutorController::CanDebaffFood());
    TapThrough("Hello");
    TapThrough("Work4");
    ASSERT_EQ(Step(), "FoodBefore");
    EXPECT_TRUE(TutorController::CanDebaffFood()) << "its own step lets it show";
    TapThrough("FoodBefore");
    EXPECT_TRUE(TutorController::CanDebaffFood());
    SaveManager::SaveTutorEnabled(false);
    // This key has to match the one SaveManager writes for save 0. Otherwise nothing is deleted,
    // and the check below could pass because of the finished lesson.
    store_.DeleteKey("Save index 0 Tutor Complited FoodBefore");
    Open();
    EXPECT_TRUE(TutorController::CanDebaffFood()) << "the tutorial is off";
}

TEST_F(TutorialScenarioTest, TheLastStepMarksTheTutorialOfferedForLaterLives) {
    std::vector<std::string> done = AllButSlot;
    done.pop_back();
    SaveDone(done);
    Open();
    Settle();
    ASSERT_EQ(Step(), "Last");
    EXPECT_TRUE(TutorController::IsTutorialNow());
    std::vector<std::string> reported;
    auto c = TutorController::TutorialComplete.Connect(nullptr, [&](const std::string& key) { reported.push_back(key); });
    platform::AnalyticsService::Reset();
    TapThrough("Last");
    // This key carries no save index, unlike the chains' own marks, so it holds for lives in other
    // saves too.
    EXPECT_EQ(platform::Prefs::GetInt("TutorComplete", 0), 1);
    // The slot chain is still undone, but a player of 18 is too young for it, so no step follows.
    EXPECT_FALSE(TutorController::IsTutorialNow());
    EXPECT_EQ(reported, std::vector<std::string>{"Last"});
    std::vector<std::string> sent;
    for (const auto& event : platform::AnalyticsService::Recent()) sent.push_back(event.event);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Complete Tutorial Last"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "fb_mobile_tutorial_completion"), sent.end());
}

// The hole is the highlighted control's own rectangle wherever the layout
// puts it, at the phone's shape and at a tablet's.
TEST_F(TutorialScenarioTest, TheHoleSitsExactlyOverItsControl) {
    // The shapes differ in proportion as well as size, 9:16 against 3:4, so a hole at fixed
    // coordinates could not match in both. The size is set before Open, so the scene starts with
    // it.
    for (auto [w, h] : {std::pair{540, 960}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        store_.DeleteAll();
        SaveManager::SavesCount(1);
        SaveDone({"Hello"});
        platform::UiSystem::SetScreenSize(w, h);
        Open();
        Settle();
        for (const char* step : {"Work1", "Work2", "Work3"}) {
            ASSERT_EQ(Step(), step);
            const GameObject* target = Find(Tutor().TargetPath());
            ASSERT_NE(target, nullptr);
            const platform::Rect want = target->Transform().ScreenRect();
            const platform::Rect hole = Tutor().PartGO->Transform().ScreenRect();
            EXPECT_NEAR(hole.x, want.x, 0.5f);
            EXPECT_NEAR(hole.y, want.y, 0.5f);
            EXPECT_NEAR(hole.w, want.w, 0.5f);
            EXPECT_NEAR(hole.h, want.h, 0.5f);
            Tap(Tutor().TargetPath());
            Settle();
        }
    }
}

// A life reopened after its food was bought meets a card whose button cannot
// be pressed: the step goes on by itself instead of holding the player.
TEST_F(TutorialScenarioTest, AControlThatCannotBeUsedDoesNotHoldThePlayer) {
    SaveDone({"Hello", "Work1", "FoodBefore"});
    SaveManager::SaveCurrentIndex(ItemType::Food, 1);
    Open();
    Settle();
    ASSERT_EQ(Step(), "Food1");
    TapThrough("Food3");
    ASSERT_EQ(Step(), "FoodGet");
    const GameObject* get = Find(Tutor().TargetPath());
    ASSERT_NE(get, nullptr);
    ASSERT_FALSE(get->GetComponent<platform::Button>()->IsInteractable());
    // TapThrough has let at most 90 frames pass on FoodGet, so the first check comes within 150
    // frames, or 2.5 seconds. The second comes 180 frames later and also wants a non-empty key:
    // the tutorial moves to another step and does not end.
    Frames(60);
    EXPECT_EQ(Step(), "FoodGet") << "a second is not long enough to give up";
    Frames(3 * 60);
    EXPECT_NE(Step(), "FoodGet");
    EXPECT_NE(Step(), "");
}

}  // namespace
