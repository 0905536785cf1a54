/*
 * Plays the game screen through simulated taps and frames, and checks the result in the live
 * controllers, in the state dump and in saved pictures. SetUp writes a life into the save but does
 * not open the scene, so a test can change entries before calling Open. From there a test usually
 * opens a tab and a tile, taps a row, and buys or closes on the card. Frames have to run between
 * these steps, because slides, fades and tab changes take time and layout rectangles are brought
 * up to date only after them. Language and pause are set through static calls, so several tests
 * put the language back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/F.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/data/DataFile.h"
#include "scenes/GameData.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutCheck.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameScene.h"
#include "scenes/GameScreenBuilder.h"
#include "scenes/SceneCatalog.h"
#include "screen/FinancesTab.h"
#include "screen/ItemFormBig.h"
#include "screen/ItemFormLittle.h"
#include "screen/ScreenDump.h"
#include "screen/SubTab.h"
#include "screen/TabsController.h"
#include "screen/StudyFormLittle.h"
#include "screen/UpdateManager.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizationController.h"
#include "support/GameLifeFixture.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/OffscreenShot.h"
#include "support/RecordingRenderer.h"
#include "support/ScreenShot.h"

using platform::GameObject;
using platform::Input;
using platform::SceneManager;
using platform::UiSystem;
using testsupport::FrameStepper;
using testsupport::Hand;
using Json = nlohmann::ordered_json;

namespace {

// The game scene with the game screen, over the game's own catalogue, for a
// life of 25 with money to spend; taps land where a finger would.
class GameScreenScenarioTest : public testsupport::GameLifeFixture {
protected:
    GameScreenScenarioTest() : GameLifeFixture(5) {}

    void SetUp() override {
        GameLifeFixture::SetUp();
        UseScreen(testsupport::OffscreenShot::Width, testsupport::OffscreenShot::Height);
        // Adds the "screen" section that Screen() reads from the state dump; TearDown takes it out
        // again.
        ScreenDump::Register();
        // Not about the tutorial: the player switched it off.
        SaveManager::SaveTutorEnabled(false);
        SaveManager::SavePlayerName("Vera");
        SaveManager::SavePlayerMoney(money_);
        SaveManager::SavePlayerHealth(90);
        SaveManager::SavePlayerMood(90);
        // Born on 1 January 2000 and now at 2 January 2025, the player is 25, which is the "At
        // age" value the analytics tests expect.
        SaveManager::SavePlayerDateBirth(platform::DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(platform::DateTime(2025, 1, 2, 12, 0));
    }
    void TearDown() override {
        // The section and the input are cleared before the base class takes down what they were
        // used with.
        platform::StateDump::RemoveSection("screen");
        Input::Reset();
        GameLifeFixture::TearDown();
    }

    // Called by the tests and not by SetUp: save entries written after this point would miss the
    // loading of the scene.
    void Open() {
        SceneManager::LoadScene("Game");
        Frames(3);
    }

    // Ends with a layout pass, so rectangles read straight after it belong to the last frame.
    static void Frames(int count, double seconds = FrameStepper::DefaultSeconds) {
        FrameStepper::Step(count, seconds);
        UiSystem::Layout();
    }
    // Long enough for any slide or tab change to end.
    static void Settle() { Frames(40); }

    static GameObject* Find(const std::string& path) {
        GameObject* found = SceneManager::ActiveScene()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Taps the centre of the object's rectangle without asking whether something covers it. The
    // layout pass comes first because a stale rectangle would send the tap to the wrong place, and
    // the frame after it lets the input be handled.
    static void Tap(const GameObject* object) {
        ASSERT_NE(object, nullptr);
        UiSystem::Layout();
        Input::Tap(object->Transform().ScreenRect().Center());
        Frames(1);
    }
    // What a player taps by its path: shown, interactable and not covered.
    static void Tap(const std::string& path) { Hand::Tap("#" + path); }
    // A shown bubble takes taps on what lies under it; a player closes it first.
    static void DismissMessage() {
        MessageController* messages = MessageController::Instance();
        if (messages == nullptr || !messages->isActive()) return;
        messages->CloseMessage();
        Settle();
    }
    static void Back() { Hand::Back(); }

    // Goes to a page and then to one of its tiles. Tab 0 with "PageTabThings/Homes" taps
    // Canvas/GameScreen/TabBar/Tab0/Button and then Canvas/GameScreen/Pages/PageTabThings/Homes.
    // Both steps settle and clear a bubble, since either one may be followed by a message that
    // would get in the way of the next tap.
    static void OpenSubTabFrom(int tab, const std::string& tile) {
        Tap("Canvas/GameScreen/TabBar/Tab" + std::to_string(tab) + "/Button");
        Settle();
        DismissMessage();
        Tap("Canvas/GameScreen/Pages/" + tile);
        Settle();
        DismissMessage();
    }
    // The index is the position in the list, counted from zero and not checked here.
    static ItemFormLittle* Row(ItemType type, int index) {
        return UpdateManager::Instance()->FormsOf(type)[index].Get();
    }
    // The card must already be open on the wanted entry, as the button belongs to the one shared
    // card.
    static void Buy() {
        Tap(&ItemFormBig::Instance()->ButtonGet->gameObject());
        Frames(1);
    }
    // Builds a fresh dump on each call, so a value kept from an earlier call does not follow later
    // changes.
    static Json Screen() { return platform::StateDump::Build()["screen"]; }

    // SetUp has already saved this amount when a test body starts, so a test that changes it must
    // save it again before Open.
    std::int64_t money_ = 5'000'000;
};

TEST_F(GameScreenScenarioTest, TheScreenOpensOnTheMainViewWithTheBalance) {
    Open();
    const testsupport::OffscreenShot shot("game_screen_main");
    ASSERT_TRUE(shot.saved());
    EXPECT_EQ(TabsController::Instance()->currentTab, GameScreenBuilder::LifeTab);
    EXPECT_TRUE(Find("Canvas/GameScreen/Pages/PageTabLife")->ActiveSelf());
    EXPECT_EQ(UpdateManager::Instance()->ProfitText->text, "0");
    // Zero although the life holds 5,000,000: this text does not show the money held. With no work
    // and nothing bought, the profit above is zero as well.
    EXPECT_EQ(UpdateManager::Instance()->BalanceText->text, "0");
    const Json screen = Screen();
    EXPECT_EQ(screen["tab"], 2);
    EXPECT_TRUE(screen["sub_tab"].is_null());
    EXPECT_FALSE(screen["open"]["card"].get<bool>());
}

// Drawn through the window's presenter: the running clock is a change to
// show, a paused game a still picture.
TEST_F(GameScreenScenarioTest, TheRunningClockIsPresentedAndAPausedGameIsNot) {
    testsupport::RecordingRenderer screen;
    int presents = 0;
    // The callback runs when the presenter really shows a picture, so the counter tells presented
    // frames from frames that merely ran.
    platform::FramePresenter presenter(screen, [&presents] { ++presents; });
    // Returns the presents of its own run by taking the difference, so the counter never needs a
    // reset.
    auto frames = [&](int count) {
        const int before = presents;
        for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(FrameStepper::DefaultSeconds, presenter);
        return presents - before;
    };
    Open();
    frames(600);  // the opening slides and notices settle
    const int running = frames(300);
    EXPECT_GT(running, 0) << "the date moves on";
    EXPECT_LT(running, 300) << "frames between two dates show the same picture";

    TimeController::SetPause(true);
    // Two frames let the last change before the pause reach the window; without them it could be
    // counted among the still frames.
    frames(2);
    EXPECT_EQ(frames(600), 0);
    TimeController::SetPause(false);
    EXPECT_GT(frames(300), 0);
}

TEST_F(GameScreenScenarioTest, BuyingABetterHomeTurnsTheCheaperRowsPast) {
    Open();
    OpenSubTabFrom(GameScreenBuilder::ThingsTab, "PageTabThings/Homes");
    EXPECT_EQ(SubTab::Instance()->current, SubTab::Homes);
    const testsupport::OffscreenShot list("game_screen_homes");
    // Index 3 leaves three cheaper homes below and at least one above, so past, active and future
    // rows can be checked from one purchase.
    Tap(&Row(ItemType::Home, 3)->gameObject());
    Frames(3);
    ASSERT_TRUE(ItemFormBig::Instance()->isActive());
    EXPECT_EQ(Screen()["card"]["entry"]["key"], ItemsController::Homes[3]->CommonKey());
    const testsupport::OffscreenShot card("game_screen_home_card");
    Buy();
    EXPECT_EQ(ItemsController::CurrentHome(), ItemsController::Homes[3]);
    EXPECT_TRUE(ItemFormBig::Instance()->isActive()) << "the card stays open";
    EXPECT_EQ(Screen()["card"]["state"], "Active");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Row(ItemType::Home, i)->CurrentFormState, FormState::Past);
    EXPECT_EQ(Row(ItemType::Home, 3)->CurrentFormState, FormState::Active);
    EXPECT_EQ(Row(ItemType::Home, 4)->CurrentFormState, FormState::Future);
    // The home is the one thing this life pays for, so the month's expenses equal its monthly
    // cost, written with a minus sign.
    EXPECT_EQ(UpdateManager::Instance()->ExpansesText->text,
              "-" + F::GetString(ItemsController::Homes[3]->costMonth));
}

// The first purchase of a car reports it twice: by name, then by kind.
TEST_F(GameScreenScenarioTest, BuyingACarOfPower3ReportsBothBuyEvents) {
    Open();
    OpenSubTabFrom(GameScreenBuilder::ThingsTab, "PageTabThings/Cars");
    // The expected events carry the number 3 and not the index 2, so the test stops here if the
    // catalogue order no longer gives that power.
    ASSERT_EQ(ItemsController::Cars[2]->power, 3);
    ItemsController::Studies[0]->exp = Study::EXP_MAX;  // cars need the first course
    // Clears what was sent while the scene opened and the tab changed, so that the list below
    // starts at the purchase.
    platform::AnalyticsService::Reset();
    Tap(&Row(ItemType::Car, 2)->gameObject());
    Frames(3);
    ASSERT_TRUE(ItemFormBig::Instance()->isActive());
    Buy();
    ASSERT_EQ(ItemsController::CurrentCar(), ItemsController::Cars[2]);
    std::vector<Json> sent;
    for (const auto& event : platform::AnalyticsService::Recent()) {
        // Keeps events whose name begins with "Buy", so others sent along the way do not disturb
        // the comparison.
        if (event.event.starts_with("Buy")) sent.push_back(Json{{"event", event.event}, {"parameters", event.parameters}});
    }
    const std::vector<Json> expected{
        Json{{"event", "Buy Car3"}, {"parameters", {{"At age", 25}}}},
        Json{{"event", "Buy not premium item"}, {"parameters", {{"At age", 25}, {"Type", "Car"}, {"Number", 3.0}}}},
    };
    // Compares the order of the events and, as the JSON type keeps insertion order, the order of
    // the parameters too.
    EXPECT_EQ(sent, expected);
}

// The career as the analytics see it: a first work starts its level, a
// better one finishes the old level first, a step down starts only.
TEST_F(GameScreenScenarioTest, WorkChangesReportTheirLevelsAndFirstStarts) {
    Open();
    // Reset after opening, so the record holds just the three changes of work below.
    platform::AnalyticsService::Reset();
    const std::vector<Work*>& works = ItemsController::Works;
    ItemsController::CurrentWork(works[0]);
    ItemsController::CurrentWork(works[2]);
    ItemsController::CurrentWork(works[1]);
    std::vector<std::string> sent;
    for (const auto& event : platform::AnalyticsService::Recent()) {
        // Two kinds of event are flattened into one list of strings. That keeps their order
        // relative to each other, which separate lists would lose.
        if (event.service == "appmetrica") {
            sent.push_back(event.event + " " + event.parameters["level_number"].dump() + " " +
                           event.parameters["level_name"].get<std::string>());
        } else if (event.event == "Start work") {
            sent.push_back("Start work " + event.parameters.dump());
        }
    }
    // Level numbers count from one: index 2 gives "level_start 3" followed by the key of that
    // work.
    const auto level = [&](const char* name, int index) {
        return std::string(name) + " " + std::to_string(index + 1) + " " + works[index]->key;
    };
    const auto start = [&](int index) {
        // Compared as dumped text, so the parameters have to stand in the order in which the game
        // adds them.
        return "Start work " + Json{{"Is Additional", false}, {"Number", works[index]->power}, {"At age", 25}}.dump();
    };
    // Going from index 0 to 2 finishes level 1 before level 3 starts. Going from 2 down to 1 sends
    // no finish for level 3. In each change the "Start work" event comes ahead of the level
    // events.
    const std::vector<std::string> expected{start(0), level("level_start", 0),
                                            start(2), level("level_finish", 0), level("level_start", 2),
                                            start(1), level("level_start", 1)};
    EXPECT_EQ(sent, expected);
}

TEST_F(GameScreenScenarioTest, FamiliesAreTakenOneStepAtATime) {
    Open();
    OpenSubTabFrom(GameScreenBuilder::FamilyTab, "PageTabFamily/Family");
    Tap(&Row(ItemType::Family, 2)->gameObject());
    Frames(3);
    EXPECT_FALSE(ItemFormBig::Instance()->isActive()) << "power 3 without a family opens nothing";
    // A bubble over the list could catch the next tap, so one that came with the refusal is closed
    // first.
    DismissMessage();
    Tap(&Row(ItemType::Family, 0)->gameObject());
    Frames(3);
    ASSERT_TRUE(ItemFormBig::Instance()->isActive());
    Buy();
    // The card stays open after a purchase, so it has to be closed before another row can be
    // tapped.
    Back();
    Settle();
    Tap(&Row(ItemType::Family, 1)->gameObject());
    Frames(3);
    Buy();
    EXPECT_EQ(ItemsController::CurrentFamily(), ItemsController::Families[1]);
    EXPECT_FALSE(Row(ItemType::Family, 0)->gameObject().ActiveSelf())
        << "the smaller family leaves the list";
}

// The bubble takes the tap that closes it; once it fades, a tap at the same
// place reaches the row it uncovers.
TEST_F(GameScreenScenarioTest, ATapOnTheBubbleClosesItAndAFadingBubbleLetsTapsThrough) {
    Open();
    OpenSubTabFrom(GameScreenBuilder::ThingsTab, "PageTabThings/Homes");
    MessageController* messages = MessageController::Instance();
    messages->ShowMessage("Mom: Have you eaten today? And why is your car a bicycle?", false);
    Settle();
    // Measured once the bubble has settled and used for both taps, so the second one hits the same
    // point even while the bubble is fading.
    const platform::Vec2 middle = messages->SayImage->rectTransform().ScreenRect().Center();
    // Sent as a bare screen position and not through an object, because the test is about which
    // object at that point receives it.
    Input::Tap(middle);
    Frames(3);
    EXPECT_FALSE(ItemFormBig::Instance()->isActive()) << "the tap stopped at the bubble";
    ASSERT_TRUE(messages->isActive()) << "the bubble fades out";
    Input::Tap(middle);
    Frames(3);
    EXPECT_TRUE(ItemFormBig::Instance()->isActive()) << "the row under the fading bubble opens its card";
}

TEST_F(GameScreenScenarioTest, TheCardEnablesItsButtonWhenTheMoneyArrives) {
    money_ = 100;
    // SetUp saved the larger amount already; the smaller one must be in the save before the scene
    // loads.
    SaveManager::SavePlayerMoney(money_);
    Open();
    OpenSubTabFrom(GameScreenBuilder::ThingsTab, "PageTabThings/Homes");
    Tap(&Row(ItemType::Home, 1)->gameObject());
    Frames(3);
    ASSERT_TRUE(ItemFormBig::Instance()->isActive());
    EXPECT_FALSE(Screen()["card"]["button_enabled"].get<bool>());
    // The amount covers the price and one month's cost of the same home. No frame is stepped
    // before the next check, so the button has to be enabled by the change of money itself.
    Player::Money(ItemsController::Homes[1]->Cost() + ItemsController::Homes[1]->costMonth);
    EXPECT_TRUE(Screen()["card"]["button_enabled"].get<bool>());
}

TEST_F(GameScreenScenarioTest, TheBackKeyClosesTheTopmostPanelFirst) {
    Open();
    OpenSubTabFrom(GameScreenBuilder::ThingsTab, "PageTabThings/Cars");
    Tap(&Row(ItemType::Car, 0)->gameObject());
    Frames(3);
    ASSERT_TRUE(ItemFormBig::Instance()->isActive());
    // Opened by a call while the card is up. Three layers now lie over each other: the finances,
    // the card and the list of cars. Each press of the back key may take away just the top one.
    FinancesTab::Instance()->Show();
    Frames(2);
    ASSERT_TRUE(FinancesTab::Instance()->isActive());
    Back();
    EXPECT_FALSE(FinancesTab::Instance()->isActive());
    EXPECT_TRUE(ItemFormBig::Instance()->isActive());
    Back();
    Frames(2);
    EXPECT_FALSE(ItemFormBig::Instance()->isActive());
    EXPECT_TRUE(SubTab::Instance()->isActive());
    Back();
    // The sub tab slides away, so it needs the long wait where two frames were enough for the
    // card.
    Settle();
    EXPECT_FALSE(SubTab::Instance()->isActive());
    EXPECT_FALSE(Screen()["open"]["sub_tab"].get<bool>());
}

TEST_F(GameScreenScenarioTest, TheFinancesListTheMonthsFlowsAndTheTotal) {
    Open();
    // The home and the course are taken through the controller directly, since the test looks at
    // the summary and not at the way of buying.
    ItemsController::TryBuyItem(ItemsController::Homes[0]);
    ItemsController::SetStudy(ItemsController::Studies[0], true);
    Tap("Canvas/GameScreen/Pages/PageTabLife/Finances");
    Frames(3);
    ASSERT_TRUE(FinancesTab::Instance()->isActive());
    // There is no work and so no income: the total is the two monthly costs added up and made
    // negative.
    const std::int64_t total =
        -ItemsController::Homes[0]->costMonth - ItemsController::Studies[0]->costMonth;
    EXPECT_EQ(FinancesTab::Instance()->ResultValueText->text, F::GetString(total));
    EXPECT_EQ(FinancesTab::Instance()->HomeValueText->text,
              "-" + F::GetString(ItemsController::Homes[0]->costMonth));
    const testsupport::OffscreenShot shot("game_screen_finances");
    EXPECT_TRUE(Screen()["open"]["finances"].get<bool>());
}

TEST_F(GameScreenScenarioTest, TheCareerSectionsFollowTheWork) {
    Open();
    auto& sections = UpdateManager::Instance()->WorkSectionControllers;
    // The checks below index into this list, so a wrong size has to end the test at this point.
    ASSERT_EQ(sections.size(), 7u);
    using State = WorkSectionController::WorkSectionState;
    EXPECT_EQ(sections[0]->oldState, State::Next) << "no work: the first section is next";
    EXPECT_FALSE(UpdateManager::Instance()->CurrentWorkSectionGO->ActiveSelf());
    // The first work lies in the first section, which turns from next to current and moves the
    // following ones along. The states are read without stepping a frame, so they must change
    // during this call.
    ItemsController::SetWork(ItemsController::Works[0], true);
    EXPECT_EQ(sections[0]->oldState, State::Current);
    EXPECT_EQ(sections[1]->oldState, State::Next);
    EXPECT_EQ(sections[2]->oldState, State::Future);
    EXPECT_TRUE(UpdateManager::Instance()->CurrentWorkSectionGO->ActiveSelf());
    Tap("Canvas/GameScreen/TabBar/Tab3/Button");
    Settle();
    const testsupport::OffscreenShot shot("game_screen_career");
}

TEST_F(GameScreenScenarioTest, ATabChangeTakesItsTimeAndHidesTheOpenSubTab) {
    Open();
    OpenSubTabFrom(GameScreenBuilder::HealthTab, "PageTabHealth/Health");
    EXPECT_EQ(SubTab::Instance()->current, SubTab::HealthQuick);
    const testsupport::OffscreenShot shot("game_screen_health");
    Tap("Canvas/GameScreen/TabBar/Tab1/Button");
    // One tap's worth of frames has passed and nothing has settled, so the change is still running
    // and the dump can name the tab it leads to.
    EXPECT_TRUE(TabsController::Instance()->isTabChanging);
    EXPECT_EQ(Screen()["next_tab"], 1);
    Frames(10, 0.02);  // 0.2 s: the veil is black
    EXPECT_GT(TabsController::Instance()->Blind->color.a, 0.9f);
    // Fifteen more frames of 0.02 s bring the total to about half a second, by which time the
    // change has to be over.
    Frames(15, 0.02);
    EXPECT_FALSE(TabsController::Instance()->isTabChanging);
    EXPECT_EQ(TabsController::Instance()->currentTab, 1);
    Settle();
    EXPECT_FALSE(SubTab::Instance()->isActive());
}

TEST_F(GameScreenScenarioTest, TheTabBarSitsAtTheBottomOfEveryWindow) {
    Open();
    struct Size {
        int w, h;
    };
    // A small phone, a tall phone and a wide window, so the bar is tried both in upright and in
    // sideways proportions.
    for (const Size size : {Size{360, 640}, Size{1080, 2340}, Size{1280, 720}}) {
        SCOPED_TRACE(size.w);
        UiSystem::SetScreenSize(size.w, size.h);
        Frames(1);
        const testsupport::ScreenShot shot("game_screen_" + std::to_string(size.w) + "x" +
                                           std::to_string(size.h));
        const platform::Rect bar = Find("Canvas/GameScreen/TabBar")->Transform().ScreenRect();
        // The y axis points down, so the top edge plus the height is the bottom of the bar and
        // must meet the height of the window.
        EXPECT_NEAR(bar.y + bar.h, size.h, 0.5f);
        EXPECT_NEAR(bar.w, size.w, 0.5f);
        for (int i = 0; i < 5; ++i) {
            const platform::Rect tab =
                Find("Canvas/GameScreen/TabBar/Tab" + std::to_string(i) + "/Button")
                    ->Transform()
                    .ScreenRect();
            // The first tab may not begin left of the window nor the last one end right of it;
            // half a pixel is allowed for rounding.
            EXPECT_GE(tab.x, 0);
            EXPECT_LE(tab.x + tab.w, size.w + 0.5f);
            EXPECT_GE(tab.h, 44) << "a finger finds it";
        }
    }
}

// Walks the tree depth first and adds to the list it is given without clearing it. A hidden object
// ends its branch at once, so lists on closed pages are left out.
void ActiveScrolls(GameObject& object, std::vector<platform::ScrollRect*>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* scroll = object.GetComponent<platform::ScrollRect>()) found.push_back(scroll);
    for (const auto& child : object.Children()) ActiveScrolls(*child, found);
}

// The recorded walk sees the rows a list shows first; this one scrolls each
// list from top to bottom, in both languages, with the longest money and a
// long name, and finds nothing in the dump's layout section.
TEST_F(GameScreenScenarioTest, EveryRowOfEveryListLaysOutInsideItsBoxesInBothLanguages) {
    // These replace the entries SetUp wrote and are saved before the first Open, which comes
    // inside the language loop.
    SaveManager::SavePlayerMoney(-123456);
    SaveManager::SavePlayerHealth(100);
    SaveManager::SavePlayerName("Жозефина Шмыгова");
    // Each tile is paired with the tab whose page holds it, because OpenSubTabFrom has to go to
    // that page before it can tap the tile.
    const std::pair<int, const char*> lists[] = {
        {0, "PageTabThings/Clothes"}, {0, "PageTabThings/Cars"},   {0, "PageTabThings/Homes"},
        {0, "PageTabThings/Foods"},   {1, "PageTabFamily/Family"}, {1, "PageTabFamily/Pets"},
        {3, "PageTabCareer/Studies"}, {4, "PageTabHealth/Health"}, {4, "PageTabHealth/Mood"}};
    auto scrollThrough = [](const std::string& where) {
        std::vector<platform::ScrollRect*> scrolls;
        for (GameObject* root : UiSystem::CanvasRoots()) ActiveScrolls(*root, scrolls);
        // Without a visible list the loops below would check nothing and pass. Inside the lambda
        // this leaves just the lambda, so the walk goes on to the next list.
        ASSERT_FALSE(scrolls.empty()) << where;
        for (platform::ScrollRect* scroll : scrolls) {
            for (int step = 0; step <= 10; ++step) {
                // Position 1 is the top and 0 the bottom. Eleven steps cover both ends: step 0
                // gives 1.0, step 3 gives 0.7 and step 10 gives 0.0.
                scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(step) / 10);
                Frames(1);
                // The check returns a list of layout problems, so an empty array means that
                // nothing was found at this position.
                EXPECT_EQ(platform::LayoutCheck::Run(), Json::array()) << where << " at step " << step;
            }
        }
    };
    for (const Language language : {Language::en, Language::ru}) {
        // The scene is loaded again for each language, so the second walk starts from the opening
        // view and not from where the first one ended.
        Open();
        // The walk takes weeks of play: no month's bill may cover the lists.
        TimeController::SetPause(true);
        LocalizationController::CurrentLanguage(language);
        Settle();
        for (const auto& [tab, tile] : lists) {
            OpenSubTabFrom(tab, tile);
            scrollThrough(tile);
            // Closes the list again, so that the tab bar and the next tile can be reached.
            Back();
            Settle();
        }
        // The works are listed on the career page itself and not behind a tile, so opening the tab
        // is enough.
        Tap("Canvas/GameScreen/TabBar/Tab3/Button");
        Settle();
        scrollThrough("the works");
    }
}

// A name drawn from the names table is kept as its key, so it is a text of
// the language and changes with it while the life is played.
TEST_F(GameScreenScenarioTest, ANameKeptAsAKeyFollowsALanguageChange) {
    SaveManager::SavePlayerName("Name2");
    // This flag makes the saved "Name2" a key to look up; the label then shows the name found for
    // it.
    SaveManager::SavePlayerNameIsKey(true);
    LocalizationController::CurrentLanguage(Language::en);
    Open();
    // The label is kept across the language changes, which works because the scene is not loaded
    // again in this test.
    const auto* label = Find("Canvas/StatusPanel/PlayerName")->GetComponent<platform::Text>();
    EXPECT_EQ(label->text, "Dmitry");
    LocalizationController::CurrentLanguage(Language::ru);
    Frames(1);
    EXPECT_EQ(label->text, "Дмитрий");
    // The player's name itself has to change as well as the label, since other texts may be built
    // from it.
    EXPECT_EQ(Player::PlayerName, "Дмитрий");
    LocalizationController::CurrentLanguage(Language::en);
}

// The card grows with its text above the button, never under it: a player
// finds the confirm button at one place on every card.
TEST_F(GameScreenScenarioTest, TheCardsConfirmButtonStaysInOnePlaceForEveryCard) {
    Open();
    Settle();
    ItemFormBig* card = ItemFormBig::Instance();
    // Filled by the first card shown and kept through both languages, so all later cards are
    // measured against the same rectangle.
    std::optional<platform::Rect> first;
    // Puts one entry on the shared card, measures it and closes it again. The way of showing is
    // passed in, because items, works and studies come from different row types.
    auto check = [&](const std::string& what, auto show) {
        SCOPED_TRACE(what);
        // Kept well through the walk, so no warning comes over the card.
        Player::Health(100);
        Player::Mood(100);
        show();
        Settle();
        ASSERT_TRUE(card->isActive());
        const platform::Rect rect = card->ButtonGet->rectTransform().ScreenRect();
        // The whole card is measured besides the button: a card that grows upwards could keep its
        // button in place and still run off the top or under the status panel.
        const platform::Rect whole = card->ContentRT->Transform().ScreenRect();
        EXPECT_GE(whole.y, 0) << "the card is whole on the screen";
        const platform::Rect status = Find("Canvas/StatusPanel")->Transform().ScreenRect();
        EXPECT_GE(whole.y, status.y + status.h) << "the status panel covers none of the card";
        if (!first) first = rect;
        // Position and height may differ by one pixel. The width is not compared.
        EXPECT_NEAR(rect.x, first->x, 1);
        EXPECT_NEAR(rect.y, first->y, 1);
        EXPECT_NEAR(rect.h, first->h, 1);
        // Closing through the card's own button checks that it can be reached on every card, and
        // leaves the next one to open from a closed state.
        Hand::Tap("#Canvas/GameScreen/Overlays/ItemCard/Field/Content/Close");
        Settle();
    };
    UpdateManager* rows = UpdateManager::Instance();
    for (const Language language : {Language::en, Language::ru}) {
        LocalizationController::CurrentLanguage(language);
        // Goes through the lists entry by entry, as the length of the texts decides how tall a
        // card gets. Empty slots in a list are skipped.
        for (const ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food,
                                    ItemType::Family, ItemType::Cat, ItemType::Dog, ItemType::Parrot}) {
            for (const auto& row : rows->FormsOf(type)) {
                if (row) check(row->item->CommonKey(), [&] { card->Show(row.Get()); });
            }
        }
        for (const auto& row : rows->WorkForms) {
            if (row) check(row->work->CommonKey(), [&] { card->Show(row.Get()); });
        }
        for (const auto& row : rows->StudyForms) {
            if (row) check(row->study->CommonKey(), [&] { card->Show(row.Get()); });
        }
    }
    LocalizationController::CurrentLanguage(Language::en);
}

// A bubble shown from a key is a text of the language; one given as text
// stays as it was given.
TEST_F(GameScreenScenarioTest, ABubbleShownFromAKeyFollowsALanguageChange) {
    LocalizationController::CurrentLanguage(Language::en);
    Open();
    // No new day may bring a message of its own over the one looked at.
    TimeController::SetPause(true);
    MessageController* messages = MessageController::Instance();
    // Two bubbles are opened, one from a given key and the parrot's own, so both kinds of text are
    // up when the language changes.
    messages->ShowMessageKey("Slot 21");
    messages->OpenMessageParrot();
    Settle();
    // Kept as copies, because the widgets' own texts are about to be replaced.
    const std::string english = messages->MessageText->text;
    const std::string parrot = messages->ParrotText->text;
    LocalizationController::CurrentLanguage(Language::ru);
    Frames(1);
    EXPECT_EQ(messages->MessageText->text, LocalizationController::GetText("Slot 21"));
    EXPECT_NE(messages->MessageText->text, english);
    EXPECT_NE(messages->ParrotText->text, parrot);
    EXPECT_EQ(platform::LayoutCheck::Run(), Json::array()) << "the bubbles are sized again";

    // The same bubble is now given finished text. It must forget the key shown before, or the next
    // language change would put the old message back.
    messages->ShowMessage("Vera says hi", false);
    // Serves as the second language change and also leaves English set for whatever runs next.
    LocalizationController::CurrentLanguage(Language::en);
    Frames(1);
    EXPECT_EQ(messages->MessageText->text, "Vera says hi");
}

}  // namespace
