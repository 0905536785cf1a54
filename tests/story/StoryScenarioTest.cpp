// A life's history in the real game and menu scenes: recorded month by
// month and mark by mark while the life is played, kept across a reopening,
// shown on the cards, deleted with the life.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "end_of_life/GameOver.h"
#include "end_of_life/WinChecker.h"
#include "lives_menu/Menu.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"
#include "shell/LocalizationController.h"
#include "story/StoryChart.h"
#include "story/StoryKeeper.h"
#include "story/StoryRecorder.h"
#include "story/StoryStore.h"
#include "support/GameLifeFixture.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"

using platform::SceneManager;
using testsupport::FrameStepper;
using testsupport::Hand;
using Mark = LifeStory::Mark;

namespace {

// Twelve in-game days a frame.
constexpr double Frame = 24;
// Ages in these tests are counted from this day. As it is the first of a January, an age in years
// times 12 is the month number of that birthday: 18 years give month 216.
const platform::DateTime Birth(2000, 1, 1);

bool HasMark(const LifeStory& story, Mark kind) {
    return std::any_of(story.Events().begin(), story.Events().end(), [kind](const auto& e) { return e.kind == kind; });
}

}  // namespace

// A test sets up money or stored entries, then calls OpenLife, LiveMonths and OpenMenu in that
// order, and ShowStory on the menu it gets back. LiveMonths needs the month count that OpenLife
// connects, and OpenMenu takes that connection down again.
class StoryScenarioTest : public testsupport::GameLifeFixture {
protected:
    StoryScenarioTest() : GameLifeFixture(5) {}

    void SetUp() override {
        // The base comes first: it installs the in-memory store and makes save 0 current before
        // the entries below are written.
        GameLifeFixture::SetUp();
        platform::UiSystem::SetScreenSize(540, 960);
        LocalizationController::CurrentLanguage(Language::en);
        SaveManager::SavePlayerName("Lev");
        SaveManager::SavePlayerDateBirth(Birth);
        // The phone keeps quiet: the marks here are the test's own.
        SaveManager::SaveMobileNextEventDate(platform::DateTime(2100, 1, 1));
    }
    void OpenLife(platform::DateTime now) {
        // The date is stored before the scene loads, so the life opens at that age. The two frames
        // last 0 seconds: the load and the first updates run while the calendar stands still.
        SaveManager::SavePlayerDateCurrent(now);
        SceneManager::LoadScene("Game");
        FrameStepper::Step(2, 0);
        CountMonths();
    }

    // Months of play; the player is kept well, as the quick actions would.
    void LiveMonths(int count) {
        // Each pass waits for one more turn of the month, counted from where months_ stands, so
        // the count need not be reset between scenes. Ten frames of twelve days make 120 days,
        // ample for one month, while a single frame is too short to skip one. Health and mood are
        // refilled once a pass, before the frames run.
        for (int i = 0; i < count; ++i) {
            Player::Health(100);
            Player::Mood(100);
            const int target = months_ + 1;
            ASSERT_TRUE(FrameStepper::StepUntil([&] { return months_ >= target; }, 10, Frame));
        }
    }

    Menu* OpenMenu() {
        // The month count stops and no save is current before the menu loads. A test that goes
        // back to the game must therefore set the save index and call CountMonths again. The
        // layout at the end gives the cards their places before anything is tapped.
        monthConnection_.Disconnect();
        SaveManager::CurrentSaveIndex(-1);
        SceneManager::LoadScene("Menu");
        FrameStepper::Step(2, 0);
        platform::UiSystem::Layout();
        return Menu::Instance();
    }

    // Goes by the card's saveIndex and not by its place in the list, skipping empty entries; null
    // when no card shows that life. ShowStory uses the result unchecked, so life 0 must have a
    // card by then.
    static SaveForm* CardOf(Menu& menu, int saveIndex) {
        for (const auto& card : menu.saveForms) {
            if (card && card->saveIndex == saveIndex) return card.Get();
        }
        return nullptr;
    }

    // The list of running lives opened and the story of life 0 tapped.
    static void ShowStory(Menu& menu) {
        Hand::Tap("Continue");
        Hand::Tap(*CardOf(menu, 0)->gameObject().Find("Continue/Story"));
    }
};

TEST_F(StoryScenarioTest, TenYearsOfALifeShowOnItsCardWithTheMarksOfWhatItDid) {
    SaveManager::SavePlayerMoney(1'000'000);
    OpenLife(Birth.AddYears(18));
    // The first job counts as a promotion, and so does the change to Works[1] five years later:
    // these are the two promotions counted below.
    ItemsController::SetWork(ItemsController::Works[0], true);
    ItemsController::TryBuyItem(ItemsController::Homes[0]);
    ItemsController::TryBuyItem(ItemsController::Cars[0]);
    ItemsController::SetStudy(ItemsController::Studies[0], true);
    LiveMonths(60);
    ItemsController::SetWork(ItemsController::Works[1], true);

    // The life is left and opened again halfway: the history goes on.
    OpenMenu();
    // OpenMenu left the index at -1, so life 0 is made current again before its scene loads.
    SaveManager::CurrentSaveIndex(0);
    SceneManager::LoadScene("Game");
    FrameStepper::Step(2, 0);
    CountMonths();
    LiveMonths(60);

    const LifeStory* played = StoryKeeper::Current();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->FromStart());
    EXPECT_EQ(played->Months().front().month, 18 * 12);
    // From month 216, two stretches of 60 months reach at least 216 + 120 = 336, the age of 28.
    EXPECT_GE(played->Months().back().month, 28 * 12);
    EXPECT_EQ(played->Stride(), 1) << "ten years fit month by month";
    // No month is missing or doubled across the reopening: months 216 to 336, for example, must be
    // 336 - 216 + 1 = 121 records.
    EXPECT_EQ(played->Months().size(), static_cast<std::size_t>(played->Months().back().month - 18 * 12 + 1));
    EXPECT_TRUE(std::any_of(played->Months().begin(), played->Months().end(), [](const auto& m) { return m.work == 0; }))
        << "the first job is a step of the staircase";
    for (Mark kind : {Mark::Promotion, Mark::Home, Mark::Car, Mark::Study}) {
        EXPECT_TRUE(HasMark(*played, kind)) << static_cast<int>(kind);
    }
    // An exact count, so that a reopening which marked the current job a second time would show.
    EXPECT_EQ(std::count_if(played->Events().begin(), played->Events().end(),
                            [](const auto& e) { return e.kind == Mark::Promotion; }),
              2);
    // Read back from the store while the keeper's own copy is still there to compare. Once the
    // menu is open the checks use this copy and no longer touch the keeper's.
    const LifeStory stored = StoryStore::Load(0);
    EXPECT_EQ(stored.Months(), played->Months()) << "the store holds what was recorded";
    EXPECT_EQ(stored.Events(), played->Events());

    // The running life's card opens its story; a tap on the first dot tells the first job.
    Menu* menu = OpenMenu();
    ASSERT_NE(CardOf(*menu, 0), nullptr);
    ShowStory(*menu);
    ASSERT_TRUE(menu->storyPanel->IsActive());
    StoryChart* chart = menu->storyPanel->chart.Get();
    EXPECT_EQ(chart->Story().Months(), stored.Months());
    ASSERT_FALSE(chart->Dots().empty());
    EXPECT_EQ(chart->note->gameObject().ActiveSelf(), false) << "a whole story needs no note";
    // A dot shows nothing by itself; tapping it fills the caption with the mark and the age. The
    // expected job name comes from the same text table as the caption, in the English chosen in
    // SetUp.
    Hand::Tap(chart->dotButtons[0]->gameObject());
    EXPECT_NE(chart->caption->text.find("Promotion: " + LocalizationController::GetText("Work101Name")),
              std::string::npos)
        << chart->caption->text;
    EXPECT_NE(chart->caption->text.find("Age 18"), std::string::npos) << chart->caption->text;
}

TEST_F(StoryScenarioTest, ADeathARevivalAndABankruptcyAreMarked) {
    SaveManager::SavePlayerMoney(5000);
    // The tutorial's veil would cover the death notice the player taps.
    SaveManager::SaveTutorEnabled(false);
    OpenLife(Birth.AddYears(30));
    ItemsController::TryBuyItem(ItemsController::Homes[1]);
    // The home is bought while there is money, then the money is taken away, and the month lived
    // next has to bring the bankruptcy. That month must pass before health is set to 0, since
    // LiveMonths puts health back to 100.
    Player::Money(0);
    LiveMonths(1);
    Player::Health(0);
    FrameStepper::Step(2, 0);
    // Two taps in turn: the death notice is confirmed first, then the offer on the game over
    // screen revives the player. The frames before each tap take no game time.
    Hand::Tap("#" + GameOver::Instance()->PreDeathGO->Path() + "/Card/Ok");
    FrameStepper::Step(2, 0);
    Hand::Tap("#" + GameOver::Instance()->FieldGO->Path() + "/Content/PremiumOffer/Button");
    const LifeStory* played = StoryKeeper::Current();
    ASSERT_NE(played, nullptr);
    std::vector<Mark> kinds;
    for (const auto& e : played->Events()) kinds.push_back(e.kind);
    // The whole list is compared, so a mark too many, one missing or two out of order all fail.
    EXPECT_EQ(kinds, (std::vector<Mark>{Mark::Home, Mark::Bankruptcy, Mark::Death, Mark::Revival}));
    // The third mark is the death, and its amount carries the cause as a number.
    EXPECT_EQ(played->Events()[2].amount, static_cast<int>(DeathType::Health));
    EXPECT_EQ(played->Months().back().health, 0) << "the month of the death ends at 0";
}

TEST_F(StoryScenarioTest, AnOlderLifeShowsItsStoryFromNowOnAndSaysSo) {
    // Nothing is stored for this life yet and it is already 40, so its story begins at month 40 *
    // 12 = 480 and does not count as told from the start.
    OpenLife(Birth.AddYears(40));
    LiveMonths(2);
    ASSERT_NE(StoryKeeper::Current(), nullptr);
    EXPECT_FALSE(StoryKeeper::Current()->FromStart());
    Menu* menu = OpenMenu();
    ShowStory(*menu);
    const StoryChart* chart = menu->storyPanel->chart.Get();
    EXPECT_TRUE(chart->note->gameObject().ActiveSelf());
    EXPECT_NE(chart->note->text.find("from age 40"), std::string::npos) << chart->note->text;
    EXPECT_EQ(chart->FirstMonth(), 40 * 12) << "the axis starts where the story does";
}

TEST_F(StoryScenarioTest, DeletingALifeDeletesItsHistoryAndNothingElseOfIt) {
    OpenLife(Birth.AddYears(18));
    LiveMonths(3);
    // Checked before the deletion, so that the absence found afterwards is the deletion's doing.
    ASSERT_TRUE(StoryStore::Has(0));
    Menu* menu = OpenMenu();
    Hand::Tap("Continue");
    Hand::Tap(*CardOf(*menu, 0)->gameObject().Find("Delete"));
    Hand::Tap("Yes");
    EXPECT_FALSE(StoryStore::Has(0));
    EXPECT_EQ(StoryStore::StoredBytes(0), 0u);
    for (const std::string& key : {StoryStore::MonthsKey(0), StoryStore::EventsKey(0), StoryStore::StrideKey(0)}) {
        EXPECT_FALSE(platform::Prefs::HasKey(key)) << key;
    }
    EXPECT_TRUE(platform::Prefs::HasKey(SaveManager::GetSaveKey(0) + "Money")) << "the life's own entries stay";
}

// The seam a simulation uses: no scene, no window, the same stored history.
TEST_F(StoryScenarioTest, TheRecorderWorksWithoutAScene) {
    {
        // The inner block ends this recorder before the history is read, so the second recorder
        // for save 4 can know it from the store alone.
        StoryRecorder recorder(4);
        for (int year = 18; year < 90; ++year) {
            for (int month = 0; month < 12; ++month) {
                // Ages 18 to 89 make 72 * 12 = 864 months. Health 50.7 and mood 120 are chosen to
                // show that a fraction is cut off, giving 50, and that a value above the range is
                // held at 100.
                recorder.RecordMonth({Birth, Birth.AddYears(year).AddMonths(month), year * 1'000'000LL, 50.7f, 120, 3});
            }
        }
        recorder.RecordEvent(Birth, Birth.AddYears(90), Mark::Death, static_cast<int>(DeathType::Age));
    }
    const LifeStory stored = StoryRecorder(4).Story();
    EXPECT_TRUE(stored.FromStart());
    EXPECT_EQ(stored.Months().back().health, 50);
    EXPECT_EQ(stored.Months().back().mood, 100) << "a stat is kept within 0 and 100";
    // 7168 bytes for 864 months leave about 8 bytes a month.
    EXPECT_LE(StoryStore::StoredBytes(4), 7u * 1024) << "a whole life within a few kilobytes";
    EXPECT_EQ(stored.Events().back().kind, Mark::Death);
}

TEST_F(StoryScenarioTest, AStoredHistoryThatDoesNotReadStartsAgainFromNow) {
    // Written before the life is opened, as a history left from age 18 (month 216). Its first
    // record is well formed and the second is not: one bad record discards the whole text, so the
    // story starts at 25 * 12 = 300 and the good record is not kept.
    platform::Prefs::SetInt(StoryStore::SinceKey(0), 216);
    platform::Prefs::SetInt(StoryStore::StrideKey(0), 1);
    platform::Prefs::SetString(StoryStore::MonthsKey(0), "216,1000,80,70,3;217,oops");
    OpenLife(Birth.AddYears(25));
    ASSERT_NE(StoryKeeper::Current(), nullptr);
    EXPECT_EQ(StoryKeeper::Current()->SinceMonth(), 25 * 12);
    EXPECT_EQ(StoryStore::Load(0).Months().size(), 1u) << "the broken text was written over";
}
