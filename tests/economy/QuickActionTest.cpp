/*
 * Checks a quick action through the row the player sees: when its button is offered, what a tap
 * does, and how long the row then waits. The fixture builds one row for one action, with the event
 * hub in the scene to pass changes of time and money on to it. Tests change the clock, the money
 * or the career, let the row re-check itself through an event or a direct CheckButton, and read
 * its widgets. The last test covers the switcher that shows either the health or the mood list and
 * remembers which advertisement to ask for.
 */
#include <gtest/gtest.h>

#include <optional>

#include "advertising/AdsController.h"
#include "core/EventManager.h"
#include "core/F.h"
#include "core/TimeController.h"
#include "economy/Choice.h"
#include "economy/HealthMoodSwitcher.h"
#include "economy/QuickFormLittle.h"
#include "economy/SmallCatalogue.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scenes/QuickPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/ScopedTexts.h"
#include "platform/events/OwnedEvent.h"

namespace {

using platform::DateTime;
using testsupport::FrameStepper;

// One quick action on a row as the panel builds it, with the event hub
// relaying the money and time events, over the small catalogue.
class QuickActionTest : public testsupport::SmallCatalogue {
protected:
    // Noon rather than midnight, so the cases can tell a wait counted to the minute from one
    // counted in calendar days.
    static inline const DateTime FirstOfMarch{2030, 3, 1, 12, 0};

    // The hub, the texts and the action's values are in place before the row is built from them,
    // and one frame then passes so that the row is running when a test begins.
    void SetUp() override {
        SmallCatalogue::SetUp();
        platform::Scene& scene = *platform::SceneManager::ActiveScene();
        scene.CreateRoot("EventManager")->AddComponent<EventManager>();
        texts_.emplace(std::vector<std::string>{"QuickGet", "HealthTestName"});
        canvas_ = UiBuilder::Canvas(scene, "Canvas");
        quick_.key = "Test";
        quick_.cost = 100;
        quick_.cooldown = 30;
        // Each level is a name, the power it starts at and its effect. The third decimal of 12.345
        // is there to show how effects are cut to two places.
        quick_.effectLevels = {{"start", 0, 10}, {"office", 3, 12.345f}, {"boss", 6, 20}};
        Player::DateCurrent(FirstOfMarch);
        Player::Money(1000);
        Player::Health(50);
        Player::Mood(50);
        row_ = QuickPanelBuilder::BuildRow(canvas_, quick_, 0);
        FrameStepper::Step(1);
    }
    void TearDown() override {
        // The scene's labels go first: restoring the tables re-reads them.
        SmallCatalogue::TearDown();
        texts_.reset();
    }

    // The player's tap on the row's button; over it, for a button that is off.
    void Press() const { testsupport::Hand::Tap(row_->GetButton->gameObject()); }
    void PressOver() const { testsupport::Hand::TapOver(row_->GetButton->gameObject()); }

    // These helpers read what the row displays rather than the action's data, so a row that missed
    // an update fails the test.
    bool Waiting() const { return row_->CooldownGO->ActiveSelf(); }
    bool ButtonShown() const { return row_->ButtonGetImage->gameObject().ActiveSelf(); }
    bool ButtonEnabled() const { return row_->GetButton->interactable; }
    std::string WaitLabel() const { return row_->CooldownText->text; }
    float Bar() const { return row_->CooldownSlider->value(); }
    std::string StatLabel() const { return row_->StatValue->text; }

    // Optional, because the texts have to be installed after the base set-up and given back at a
    // chosen point of TearDown.
    std::optional<testsupport::ScopedTexts> texts_;
    platform::GameObject* canvas_ = nullptr;
    Quick quick_;
    QuickFormLittle* row_ = nullptr;
};

// The wait of 30 days from 1 March noon ends on 31 March at noon exactly. The label shows the
// whole days left plus one: 30 left reads 31, 15 left reads 16, and the last minute still reads 1.
// The bar is the share already waited, 15 / 30 = 0.5 in the middle and one minute in 43200 short
// of full at the end.
TEST_F(QuickActionTest, WaitsItsCooldownInGameDaysFromTheLastUse) {
    quick_.dateLastUse = FirstOfMarch;
    struct Case {
        DateTime now;
        bool available;
        int daysShown;
        float bar;
    };
    const Case cases[] = {
        {FirstOfMarch, false, 31, 0},
        {DateTime(2030, 3, 16, 12, 0), false, 16, 0.5f},
        {DateTime(2030, 3, 31, 11, 59), false, 1, 1 - 1.0f / (60 * 24 * 30)},
        {DateTime(2030, 3, 31, 12, 0), true, 0, 0},
        {DateTime(2030, 4, 20), true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Player::DateCurrent(c.now);
        // Called directly, so this test does not depend on events reaching the row.
        row_->CheckButton();
        EXPECT_EQ(!Choice::Of(quick_).locked, c.available);
        EXPECT_EQ(Waiting(), !c.available);
        EXPECT_EQ(ButtonShown(), c.available);
        // Label and bar matter only during the wait; the zeros in the other cases are fillers.
        if (!c.available) {
            EXPECT_EQ(WaitLabel(), F::GetDayText(c.daysShown));
            EXPECT_NEAR(Bar(), c.bar, 1e-5f);
        }
    }
}

// Changing the date of last use alone leaves the row as it was; the time event makes it look
// again. While disabled it misses the event, so enabling has to run the check once, or it would
// offer an action that is still waiting.
TEST_F(QuickActionTest, TheRowFollowsTheClockThroughTheHub) {
    quick_.dateLastUse = FirstOfMarch;
    EXPECT_FALSE(Waiting()) << "nothing told the row yet";
    platform::RaiseAsOwner::Raise(TimeController::TimeChanged);
    EXPECT_TRUE(Waiting());
    Player::DateCurrent(DateTime(2030, 3, 31, 12, 0));
    platform::RaiseAsOwner::Raise(TimeController::TimeChanged);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(ButtonEnabled());
    row_->SetEnabled(false);
    quick_.dateLastUse = Player::DateCurrent();
    platform::RaiseAsOwner::Raise(TimeController::TimeChanged);
    EXPECT_FALSE(Waiting()) << "a disabled row listens to nothing";
    row_->SetEnabled(true);
    EXPECT_TRUE(Waiting()) << "and catches up when shown again";
}

// The level with the highest starting power not above workMaxPower applies: 4 falls in the level
// from 3, and 40 stays in the one from 6. The effect is cut to two decimals, 12.345 to 12.34, and
// the label drops trailing zeros.
TEST_F(QuickActionTest, TheEffectLevelFollowsTheBestCareerOfTheLife) {
    struct Case {
        int workMaxPower;
        float effect;
        const char* label;
    };
    const Case cases[] = {
        {0, 10, "+10%"},        {2, 10, "+10%"}, {3, 12.34f, "+12.34%"},
        {4, 12.34f, "+12.34%"}, {6, 20, "+20%"}, {40, 20, "+20%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workMaxPower);
        controller_->workMaxPower = c.workMaxPower;
        row_->CheckButton();
        EXPECT_FLOAT_EQ(quick_.GetEffectValue(), c.effect);
        EXPECT_EQ(StatLabel(), c.label);
    }
}

// Power 1 is below each level's start, so the search finds none and the last entry, 9, is used. At
// 2 the first level applies, and 7.99 shows that the value is cut, since rounding would give 8.
TEST_F(QuickActionTest, BelowTheLowestLevelTheLastLevelApplies) {
    quick_.effectLevels = {{"late", 2, 7.999f}, {"later", 5, 9}};
    EXPECT_FLOAT_EQ(quick_.EffectAt(1), 9);
    EXPECT_FLOAT_EQ(quick_.EffectAt(2), 7.99f);
}

// Unlike the effect level, this looks at the work held now and not at the best one ever reached.
// No work fails, Main(3) falls short and Main(4) is enough. A failing row shows "-" where the
// effect would be.
TEST_F(QuickActionTest, AMinimumWorkAsksForThatPowerOfTheCurrentMainWork) {
    quick_.minWork = 5;
    struct Case {
        Work* work;
        bool enough;
    };
    const Case cases[] = {{nullptr, false}, {Main(3), false}, {Main(4), true}, {Main(20), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work ? c.work->power : 0);
        ItemsController::CurrentWork(c.work);
        row_->CheckButton();
        EXPECT_EQ(!Choice::Of(quick_).unmet, c.enough);
        EXPECT_EQ(ButtonEnabled(), c.enough);
        EXPECT_EQ(row_->ButtonGetImage->sprite,
                  c.enough ? row_->SpriteActive : row_->SpriteInactive);
        EXPECT_EQ(StatLabel() == "-", !c.enough);
    }
    // The loop ends with Main(20), which meets the minimum, so a weaker work is put back before
    // trying the tap.
    ItemsController::CurrentWork(Main(3));
    PressOver();
    EXPECT_EQ(Player::Money(), 1000);
    EXPECT_FLOAT_EQ(Player::Health(), 50);
}

// One unit below the price of 100 turns the button off, and exactly 100 turns it on again. The row
// is never re-checked by hand here, so both changes have to arrive through the money event.
TEST_F(QuickActionTest, WithoutEnoughMoneyTheButtonIsOffAndAClickChangesNothing) {
    Player::Money(99);
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(row_->ButtonGetImage->sprite, row_->SpriteInactive);
    PressOver();
    EXPECT_EQ(Player::Money(), 99);
    EXPECT_FLOAT_EQ(Player::Health(), 50);
    EXPECT_EQ(quick_.dateLastUse, DateTime::MinValue());
    EXPECT_FALSE(Waiting());

    Player::Money(100);
    EXPECT_TRUE(ButtonEnabled()) << "the money event re-checks the row";
}

// From 95 the effect of 10 would give 105, but health stops at 100 and the price is still taken in
// full. The date of use goes both into the action and into the store, so the wait outlasts the
// session.
TEST_F(QuickActionTest, AUseGivesTheEffectTakesTheFullPriceAndStartsTheWait) {
    Player::Health(95);
    Press();
    EXPECT_FLOAT_EQ(Player::Health(), 100);
    EXPECT_EQ(Player::Money(), 900);
    EXPECT_EQ(quick_.dateLastUse, FirstOfMarch);
    EXPECT_EQ(SaveManager::LoadQuickDate(quick_.CommonKey()), FirstOfMarch);
    EXPECT_TRUE(Waiting()) << "shown at once, even with the clock standing";
    EXPECT_EQ(WaitLabel(), F::GetDayText(31));

    PressOver();
    EXPECT_EQ(Player::Money(), 900) << "a second use must wait";
}

// The flag is read when the action is used, after the row was built. It decides which stat rises
// and also the kind in the record's name, "MoodTest".
TEST_F(QuickActionTest, AMoodActionRaisesTheMood) {
    quick_.isHealth = false;
    Press();
    EXPECT_FLOAT_EQ(Player::Mood(), 60);
    EXPECT_FLOAT_EQ(Player::Health(), 50);
    EXPECT_EQ(SaveManager::LoadQuickDate("MoodTest"), FirstOfMarch);
}

TEST_F(QuickActionTest, TheRisingNumberFloatsUpFadesAndIsGone) {
    platform::GameObject* parent = row_->StatImage->gameObject().Parent();
    // Copied before the tap, as the rising number is measured against where the stat picture
    // stood.
    const platform::Vec2 start = row_->StatImage->rectTransform().anchoredPosition;
    Press();
    platform::GameObject* rising = parent->Find("Rising");
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->Find("Value")->GetComponent<platform::Text>()->text, StatLabel());

    // A quarter of a second after the tap, whose own frame was the first part of it.
    FrameStepper::Step(1, 0.25 - FrameStepper::DefaultSeconds);
    // After 0.25 seconds the number has moved 50 units, with y falling as it rises, and is half
    // faded. At that rate it is invisible at half a second, so the further 0.75 seconds below are
    // ample for it to be removed.
    EXPECT_NEAR(rising->Transform().anchoredPosition.y, start.y - 50, 0.5f);
    EXPECT_NEAR(rising->GetComponent<platform::Image>()->color.a, 0.5f, 0.01f);
    EXPECT_NEAR(rising->Find("Value")->GetComponent<platform::Text>()->color.a, 0.5f, 0.01f);
    FrameStepper::Step(3, 0.25);
    EXPECT_EQ(parent->Find("Rising"), nullptr);
}

class HealthMoodSwitcherTest : public QuickActionTest {};

TEST_F(HealthMoodSwitcherTest, OpensOneKindAndAsksForItsAdvertisement) {
    platform::GameObject* health = canvas_->CreateChild("HealthList");
    platform::GameObject* mood = canvas_->CreateChild("MoodList");
    auto* switcher = canvas_->AddComponent<HealthMoodSwitcher>();
    // The null entry checks that Open steps over an unset object in the list.
    switcher->HealthGOs = {health, nullptr};
    switcher->MoodGOs = {mood};

    switcher->Open(Stat::Mood);
    EXPECT_FALSE(health->ActiveSelf());
    EXPECT_TRUE(mood->ActiveSelf());
    // The advertisement follows the kind opened last, so the request is checked after each switch.
    switcher->ShowAd();
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Mood);

    switcher->Open(Stat::Health);
    EXPECT_TRUE(health->ActiveSelf());
    EXPECT_FALSE(mood->ActiveSelf());
    switcher->ShowAd();
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Health);
}

}  // namespace
