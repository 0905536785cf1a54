// The catalogue cheats and the clock keys: what they change, that nothing of
// it is saved, and that neither answers before the debug aids are open.
#include <gtest/gtest.h>

#include "economy/Work.h"
#include "platform/input/Input.h"
#include "scenes/WorkRowBuilder.h"
#include "screen/UpdateManager.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkRowsFixture.h"
#include "services/debug/Cheat.h"
#include "services/debug/DebugAccess.h"
#include "services/debug/TTTemp.h"
#include "support/LifeFixture.h"
#include "DebugFixture.h"

namespace {

using debugtest::PressKey;
using testsupport::FrameStepper;

// The cheats sit on the canvas and the UpdateManager on a root object of its own. workChanged_
// counts the WorkChanged signals, so a test can tell one announcement from none or several.
class CheatTest : public testsupport::WorkRowsFixture {
protected:
    void SetUp() override {
        WorkRowsFixture::SetUp();
        cheat_ = canvas_->AddComponent<Cheat>();
        screen_ = canvas_->GetScene()->CreateRoot("Screen")->AddComponent<UpdateManager>();
        changed_ = ItemsController::WorkChanged.Connect(nullptr, [this] { ++workChanged_; });
    }

    // A future row of Main(4), which asks for months of Main(2) and money.
    WorkFormLittle* GatedRow() {
        // The requirement is complete before the row is built from the work. Main(2) has 3 of the
        // 50 months asked for, so money alone can't open the row.
        Requirement& requirement = Main(4)->requirement;
        NeedsMoney(requirement, 500);
        requirement.neededWork = Main(2);
        requirement.neededWorkExp = 50;
        Main(2)->exp = 3;
        WorkFormLittle* row = WorkRowBuilder::BuildWorkRow(canvas_, *Main(4));
        // The row is entered in the screen's list by hand, because the builder is given only the
        // canvas and the work.
        screen_->WorkForms.push_back(row);
        FrameStepper::Step(1, 0);
        row->UpdateState();
        return row;
    }

    Cheat* cheat_ = nullptr;
    UpdateManager* screen_ = nullptr;
    platform::Connection changed_;
    int workChanged_ = 0;
};

TEST_F(CheatTest, NeitherCheatAnswersBeforeTheAidsAreOpen) {
    // Both cheats would change what is set here: 5 is not the cheat's value and the requirement is
    // on.
    Main(0)->exp = 5;
    NeedsMoney(Main(1)->requirement, 500);
    cheat_->CheatWorksExp();
    cheat_->CheatWorksReq();
    EXPECT_EQ(Main(0)->exp, 5);
    EXPECT_TRUE(Main(1)->requirement.hasRequirement);
    EXPECT_EQ(workChanged_, 0);
}

TEST_F(CheatTest, ExperienceOf99ForEveryWorkIsShownButNotSaved) {
    WorkFormLittle* row = GatedRow();
    // This meets the money part exactly, which leaves the 3 months out of 50 as what still closes
    // the row.
    Player::Money(500);
    ASSERT_TRUE(row->UnavailableGO->ActiveSelf()) << "three months of the needed work are too few";
    DebugAccess::Open();

    cheat_->CheatWorksExp();

    for (const auto* list : {&ItemsController::Works, &ItemsController::WorksAdditional}) {
        for (const Work* work : *list) EXPECT_EQ(work->exp, Cheat::CheatExperience);
    }
    // The test doesn't refresh the row after the cheat, so the change from unavailable to
    // available has to come from the cheat's own call.
    EXPECT_TRUE(row->AvailableGO->ActiveSelf()) << "the row was refreshed";
    EXPECT_EQ(workChanged_, 1);
    // In memory the work has the cheat's value by now, while the store still answers -1.
    EXPECT_EQ(SaveManager::LoadExperience(Main(2)->CommonKey()), -1);
}

TEST_F(CheatTest, NoWorkIsGatedAfterTheRequirementCheat) {
    WorkFormLittle* row = GatedRow();
    // A side work is gated too, so the loop over both lists doesn't rest on Main(4) alone.
    NeedsMoney(sideS1_->requirement, 900);
    DebugAccess::Open();

    cheat_->CheatWorksReq();

    for (const auto* list : {&ItemsController::Works, &ItemsController::WorksAdditional}) {
        for (const Work* work : *list) EXPECT_FALSE(work->requirement.hasRequirement);
    }
    // Main(2) still has only 3 months, so the check passes because the requirement is off, not
    // because it was met.
    EXPECT_TRUE(ItemsController::CheckRequirement(Main(4)->requirement, true, true));
    EXPECT_EQ(workChanged_, 1);
    row->CheckButton();
    EXPECT_TRUE(row->AvailableGO->ActiveSelf());
}

class ClockKeysTest : public testsupport::LifeFixture {};

TEST_F(ClockKeysTest, IOAndPSetTheSecondsOfADayOnlyOnceTheAidsAreOpen) {
    StartLife();
    clock_->gameObject().AddComponent<TTTemp>();
    // The keys set 0.1, 1 and 999, so a start value of 2 would show an answer from any of them.
    clock_->_secondForDay = 2;
    for (int key : {'i', 'o', 'p'}) PressKey(key);
    EXPECT_FLOAT_EQ(clock_->_secondForDay, 2) << "normal play";

    DebugAccess::Open();
    struct Case {
        int key;
        float secondForDay;
    };
    // The second 'i' goes from 999 straight back to 0.1: a key sets a fixed value, whatever stood
    // there before.
    for (const Case c : {Case{'i', 0.1f}, Case{'o', 1}, Case{'p', 999}, Case{'i', 0.1f}}) {
        PressKey(c.key);
        EXPECT_FLOAT_EQ(clock_->_secondForDay, c.secondForDay) << static_cast<char>(c.key);
    }
    PressKey('u');
    EXPECT_FLOAT_EQ(clock_->_secondForDay, 0.1f) << "other keys leave it";
}

}  // namespace
