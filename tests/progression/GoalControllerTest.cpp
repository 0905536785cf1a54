/*
 * Checks goal rewards, state changes and claims against the loaded game scene. The tests about
 * progress write save entries first and then reopen the scene, because the controller takes its
 * goals from the save while the scene loads. A few frames later they compare three views of the
 * same goal: its live state, its stored number and the player's balance. Claims go through the
 * button on a goal's form, so the panel has to be shown before a form is asked for.
 */
#include <gtest/gtest.h>

#include "core/Player.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "progression/Goal.h"
#include "progression/GoalController.h"
#include "progression/GoalForm.h"
#include "progression/ProgressionFixture.h"
#include "platform/widgets/Button.h"
#include "shell/LocalizationController.h"
#include "platform/events/OwnedEvent.h"
#include "support/Hand.h"

using testsupport::Hand;

namespace {

class GoalControllerTest : public testsupport::ProgressionFixture {
protected:
    static GoalController& Goals() { return *GoalController::Instance(); }
    // Dereferences the result of Find without a check, so the key must belong to a loaded goal.
    static Goal& Named(const char* key) { return *Goals().Find(key); }
    static GoalState StateOf(const char* key) { return Named(key).goalState; }
    // Reads the saved number rather than the live goal, which shows that a change of state also
    // reached the save.
    static int Stored(const char* key) { return SaveManager::LoadGoalState(key); }
};

TEST_F(GoalControllerTest, ASalaryRewardIsAShareOfTheSalariesButAtLeastAHundred) {
    struct Case {
        const char* work;
        float part;
        std::int64_t reward;
    };
    // Flyer distributor pays 300, the top of the second section 3600.
    for (const Case& c : {Case{"Work101", 0.05f, 100}, Case{"Work101", 2.0f, 600}, Case{"Work205", 0.05f, 180},
                          Case{"Work205", 0.0f, 77}}) {
        // GetReward depends on the current work, so the work is set before the goal is asked. With
        // a salary of 300, a part of 0.05 gives 15 and is raised to 100, while 2.0 gives 600. With
        // 3600, 0.05 gives 180. A part of zero takes constantReward as it is: 77 is not raised to
        // 100.
        ItemsController::CurrentWork(ItemsController::LoadedCatalogue().FindWork(c.work));
        Goal goal;
        goal.partOfSalary = c.part;
        goal.constantReward = 77;
        EXPECT_EQ(goal.GetReward(), c.reward) << c.work << " " << c.part;
    }
}

TEST_F(GoalControllerTest, AFamilyPassedByABetterOneIsClaimedWhenShownAndDroppedWhenNot) {
    // The first family goal is shown from the start: passed, it pays at once,
    // and so does every successor it reveals that is passed too.
    Reopen([] { SaveManager::SaveCurrentIndex(ItemType::Family, 2); });
    Frames(3);
    EXPECT_EQ(StateOf("GoalFamily01"), GoalState::Rewarded);
    EXPECT_EQ(StateOf("GoalFamily02"), GoalState::Rewarded);
    // Index 2 is the third family, so its own goal is met and not passed. It waits for a claim,
    // and its reward is missing from the balance below.
    EXPECT_EQ(StateOf("GoalFamily03"), GoalState::Complited);
    const std::int64_t paid = Named("GoalFamily01").GetReward() + Named("GoalFamily02").GetReward();
    EXPECT_EQ(Player::Money(), paid);

    // Not yet shown: dropped without a reward.
    Reopen([] {
        // The first half left two rewards in the balance. Clearing it lets the final zero show
        // that the dropped goals paid nothing.
        SaveManager::SavePlayerMoney(0);
        // Stored states are plain numbers: 0 is a goal not yet shown, 1 a visible one, and 3 one
        // that is finished, whether it was paid or dropped.
        SaveManager::SaveGoalState("GoalFamily01", 3);
        SaveManager::SaveGoalState("GoalFamily02", 0);
        SaveManager::SaveGoalState("GoalFamily03", 0);
        SaveManager::SaveCurrentIndex(ItemType::Family, 3);
    });
    Frames(3);
    EXPECT_EQ(Stored("GoalFamily02"), 3);
    EXPECT_EQ(Stored("GoalFamily03"), 3);
    EXPECT_EQ(StateOf("GoalFamily04"), GoalState::Complited);
    EXPECT_EQ(Player::Money(), 0);
}

TEST_F(GoalControllerTest, AGamblingGoalCompletesOnlyOnItsOwnTotal) {
    struct Case {
        const char* roulette;
        const char* slot;
        GoalState state;
    };
    // GoalSlot2 asks for 5,000 on the slot machine and nothing of the roulette.
    for (const Case& c : {Case{"1000000", "4999", GoalState::Visible}, Case{"0", "5000", GoalState::Complited}}) {
        Reopen([&c] {
            // Set again for each case, since the scene is reopened over the same save. The totals
            // 4999 and 5000 lie on both sides of the limit, which itself counts as reached.
            SaveManager::SaveGoalState("GoalSlot2", 1);
            SaveManager::SaveString("Save index 0 Roulette sum", c.roulette);
            SaveManager::SaveString("Save index 0 Slot sum", c.slot);
        });
        Frames(3);
        EXPECT_EQ(StateOf("GoalSlot2"), c.state) << c.roulette << " / " << c.slot;
    }
}

// The end of a spin checks the goals at once, not on the next change of choice.
TEST_F(GoalControllerTest, AGamblingGoalCompletesAsTheSpinEnds) {
    Reopen([] { SaveManager::SaveGoalState("GoalSlot2", 1); });
    Frames(3);
    ASSERT_EQ(StateOf("GoalSlot2"), GoalState::Visible);
    // Changed while the scene is running, with no reopening. The total has to be saved before the
    // event is raised, because the check at the spin's end must find it.
    SaveManager::SaveString("Save index 0 Slot sum", "5000");
    platform::RaiseAsOwner::Raise(SlotController::SlotEnd);
    Frames(2);
    EXPECT_EQ(StateOf("GoalSlot2"), GoalState::Complited);
}

TEST_F(GoalControllerTest, ClosingThePanelDuringTheClaimStillPaysOnce) {
    Reopen([] { SaveManager::SaveCurrentIndex("Work", 0); });
    Frames(3);
    ASSERT_EQ(StateOf("GoalWorkFirst"), GoalState::Complited);
    const std::int64_t before = Player::Money();
    Goals().Show();
    Frames(2);
    GoalForm* form = Named("GoalWorkFirst").form.Get();
    ASSERT_NE(form, nullptr);
    Hand::Tap(form->GetButton->gameObject());
    // A second tap on the same button while the claim is under way; it must not add a second
    // reward.
    Hand::TapOver(form->GetButton->gameObject());
    // Five frames are far fewer than the sixty the badge test allows for the coin, so the panel
    // closes in the middle of the claim.
    Frames(5);
    Goals().Close();
    Frames(3);
    EXPECT_EQ(Player::Money(), before + 300);
    EXPECT_EQ(Stored("GoalWorkFirst"), 3);
    Goals().Show();
    // Long enough for a claim left over from the first showing to pay again if it were still
    // pending.
    Frames(120);
    EXPECT_EQ(Player::Money(), before + 300);
    EXPECT_NE(Named("GoalWork1Max").form.Get(), nullptr);
}

TEST_F(GoalControllerTest, ClaimingTheLastCompletedGoalHidesTheBadge) {
    Reopen([] { SaveManager::SaveCurrentIndex("Work", 0); });
    Frames(3);
    ASSERT_TRUE(Goals().DetectorCompleted.Get()->ActiveSelf());
    Goals().Show();
    Frames(2);
    Hand::Tap(Named("GoalWorkFirst").form->GetButton->gameObject());
    Frames(60);  // the coin flies off first
    EXPECT_EQ(Goals().ComplitedCount(), 0);
    EXPECT_FALSE(Goals().DetectorCompleted.Get()->ActiveSelf());
}

TEST_F(GoalControllerTest, EveryGoalHasATitleInBothLanguages) {
    // The exact count makes a goal that is added or lost show up here, and keeps the loop from
    // passing over an empty list.
    ASSERT_EQ(Goals().Goals.size(), 94u);
    for (const Goal* goal : Goals().Goals) {
        const LocalizationTextRecord* record = LocalizationController::GetRecord(goal->nameKey, LocalizeType::Goals);
        ASSERT_NE(record, nullptr) << goal->nameKey;
        EXPECT_FALSE(record->Get(Language::ru).empty()) << goal->nameKey;
        EXPECT_FALSE(record->Get(Language::en).empty()) << goal->nameKey;
    }
}

}  // namespace
