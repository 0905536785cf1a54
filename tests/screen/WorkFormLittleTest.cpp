/*
 * Checks what a work row shows: its state next to the works held, whether its work is on offer,
 * the doubled salary and the experience bar. The tests arrange works, money or boost, build rows
 * with WorkRowBuilder and then call UpdateState, as Hold changes the works without refreshing the
 * rows. The money and doubling tests go on to a second situation, to see a row already built
 * follow along.
 */
#include <gtest/gtest.h>

#include "economy/Work.h"
#include "persistence/ArtController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scenes/WorkRowBuilder.h"
#include "screen/SliderCustom.h"
#include "screen/WorkFormLittle.h"
#include "support/FrameStepper.h"
#include "screen/WorkRowsFixture.h"

using testsupport::FrameStepper;

namespace {

// Adds row building and quiet work changes to the shared fixture, which starts with 0 money, no
// work-time boost and a stopped clock.
class WorkFormLittleTest : public testsupport::WorkRowsFixture {
protected:
    WorkFormLittle* Row(Work* work) {
        WorkFormLittle* row = WorkRowBuilder::BuildWorkRow(canvas_, *work);
        // A frame of no length lets the new row start before UpdateState is called, with no time
        // passing.
        FrameStepper::Step(1, 0);
        return row;
    }

    // Holds works without the choosing rules: the rows are refreshed by hand.
    void Hold(Work* main, Work* side = nullptr) {
        // needActions is off just while the two setters run. Leaving out side passes null, which
        // also drops a side work held before.
        controller_->needActions = false;
        ItemsController::CurrentWork(main);
        ItemsController::CurrentWorkAdditional(side);
        controller_->needActions = true;
    }

    static bool Shown(const platform::Weak<platform::GameObject>& object) {
        return object->ActiveSelf();
    }
};

TEST_F(WorkFormLittleTest, TheStateFollowsTheWorksHeld) {
    // Work 12 is the yardstick: 3 lies before it and is Past, 12 itself is Active, and 20 lies
    // after it and is Future.
    Hold(Main(12));
    WorkFormLittle* below = Row(Main(3));
    WorkFormLittle* held = Row(Main(12));
    WorkFormLittle* above = Row(Main(20));
    for (WorkFormLittle* row : {below, held, above}) row->UpdateState();

    EXPECT_EQ(below->currentFormState, FormState::Past);
    EXPECT_TRUE(Shown(below->PastGO));
    EXPECT_FALSE(Shown(below->AvailableGO));
    EXPECT_EQ(held->currentFormState, FormState::Active);
    EXPECT_TRUE(Shown(held->ActiveGO));
    EXPECT_FALSE(Shown(held->UnavailableGO));
    EXPECT_FALSE(Shown(held->PastGO));
    EXPECT_EQ(above->currentFormState, FormState::Future);
    EXPECT_FALSE(Shown(above->ActiveGO));
}

TEST_F(WorkFormLittleTest, AFutureRowOffersTheWorkOnceItsRequirementHolds) {
    // The requirement is in place before the row is built. Money starts at 0, below 500, so the
    // row opens as unavailable.
    NeedsMoney(Main(4)->requirement, 500);
    WorkFormLittle* row = Row(Main(4));
    row->UpdateState();
    EXPECT_TRUE(Shown(row->UnavailableGO));
    EXPECT_FALSE(Shown(row->AvailableGO));

    // Exactly 500 is enough, so the bound includes the needed sum. UpdateState is not called
    // again: the change of money alone has to reach the row.
    Player::Money(500);
    EXPECT_FALSE(Shown(row->UnavailableGO)) << "the money event re-checks the row";
    EXPECT_TRUE(Shown(row->AvailableGO));

    Player::Money(10);
    EXPECT_TRUE(Shown(row->UnavailableGO));
}

TEST_F(WorkFormLittleTest, OnlyTheDoubledWorkShowsTheCupAndTwice) {
    // The boost ends an hour after the stopped clock's time, so it cannot run out during the test.
    StartWorkTime();
    Main(12)->salary = 1000;
    sideS3_->salary = 300;
    Hold(Main(12), sideS3_);
    WorkFormLittle* main = Row(Main(12));
    WorkFormLittle* side = Row(sideS3_);
    main->UpdateState();
    side->UpdateState();

    const std::string cup = ArtController::Instance()->Cup;
    EXPECT_EQ(side->Salary->text, "2x300");
    EXPECT_EQ(side->Icon->sprite, cup);
    EXPECT_EQ(side->sliderCustom->sliderType, SliderCustom::SliderType::Coffee);
    EXPECT_EQ(main->Salary->text, "1000") << "a side work takes the main work's doubling";
    EXPECT_EQ(main->Icon->sprite, main->DefaultSprite);
    EXPECT_EQ(main->sliderCustom->sliderType, SliderCustom::SliderType::Active);

    // With no side work passed, sideS3_ is dropped, and CheckBuffed is enough to give the main row
    // the doubling without a full UpdateState.
    Hold(Main(12));
    main->CheckBuffed();
    EXPECT_EQ(main->Salary->text, "2x1000") << "alone, the main work is doubled";
}

// Months worked, months the next work asks for, and the fill expected from them. A nextNeeds of -1
// still has a next work, one that asks for no months, unlike -2.
struct BarCase {
    const char* name;
    int exp;
    int nextNeeds;  // -2: no next work
    float value;
};

class ExperienceBarTest : public WorkFormLittleTest,
                          public testing::WithParamInterface<BarCase> {};

TEST_P(ExperienceBarTest, TheBarFillsTowardsTheNextWork) {
    const BarCase c = GetParam();
    Work* work = Main(5);
    work->exp = c.exp;
    if (c.nextNeeds != -2) {
        work->nextWork = Main(6);
        Main(6)->requirement.neededWorkExp = c.nextNeeds;
    }
    WorkFormLittle* row = Row(work);
    row->UpdateState();
    EXPECT_NEAR(row->ExpSlider->value(), c.value, 1e-5f);
    // The text gives the months uncut even when the bar is full: 20 months against a need of 12
    // read "20 month text".
    EXPECT_EQ(row->ExpText->text, std::to_string(c.exp) + " month text");
}

// The fill is exp / nextNeeds kept between 0.15 and 1: 6 / 12 = 0.5, 1 / 12 = 0.083 is raised to
// 0.15, and 20 / 12 = 1.67 is cut to 1. With no need to divide by, a work with months behind it
// has a full bar, while the last work at 0 months gets the least fill, 0.15.
INSTANTIATE_TEST_SUITE_P(
    Months, ExperienceBarTest,
    testing::Values(BarCase{"HalfOfTwelve", 6, 12, 0.5f}, BarCase{"OneOfTwelve", 1, 12, 0.15f},
                    BarCase{"PastTheNeed", 20, 12, 1.0f}, BarCase{"LastWorkWorked", 3, -2, 1.0f},
                    BarCase{"LastWorkJustTaken", 0, -2, 0.15f},
                    BarCase{"NextNeedsNoMonths", 4, -1, 1.0f}),
    [](const testing::TestParamInfo<BarCase>& info) { return info.param.name; });

TEST_F(WorkFormLittleTest, ANeverTakenWorkHasNoBarAndOnlyTheHeldOneRuns) {
    // Works 2 and 3 get months of their own, while 8 is left untouched and stands for a work never
    // taken.
    Main(2)->exp = 4;
    Main(3)->exp = 1;
    Hold(Main(3));
    WorkFormLittle* never = Row(Main(8));
    WorkFormLittle* left = Row(Main(2));
    WorkFormLittle* held = Row(Main(3));
    for (WorkFormLittle* row : {never, left, held}) row->UpdateState();

    EXPECT_FALSE(never->ExpSlider->gameObject().ActiveSelf());
    EXPECT_TRUE(left->ExpSlider->gameObject().ActiveSelf());
    EXPECT_FALSE(left->sliderCustom->enabled()) << "a work left behind keeps a still bar";
    EXPECT_EQ(left->sliderCustom->image->sprite, SliderCustom::inactiveSprite);
    EXPECT_TRUE(held->sliderCustom->enabled());
}

}  // namespace
