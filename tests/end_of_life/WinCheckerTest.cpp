/*
 * Wins the game by taking works and checks what is saved and which scene follows. SetWork with
 * true as its second argument raises a change that the hub passes on to the checker, which closes
 * the life and asks for the menu when the main work taken is lastWork. With false nothing is
 * raised, and CkeckWin has to be called by hand. A scene change asked for between BeginFrame and
 * EndFrame waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/TimeController.h"
#include "economy/SmallCatalogue.h"
#include "economy/Work.h"
#include "end_of_life/WinChecker.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameStepper.h"

namespace {

using platform::SceneManager;
using testsupport::FrameStepper;

// The win watcher on the small catalogue's game scene, with the hub relaying
// the work changes and an empty menu scene to leave for.
class WinCheckerTest : public testsupport::SmallCatalogue {
protected:
    void SetUp() override {
        SmallCatalogue::SetUp();
        SceneManager::Register("Menu", [](platform::Scene&) {});
        platform::GameObject* root = SceneManager::ActiveScene()->CreateRoot("Win");
        root->AddComponent<EventManager>();
        root->AddComponent<TimeController>();
        checker_ = root->AddComponent<WinChecker>();
        // Set before the first frame, so the checker starts with its winning work already known.
        checker_->lastWork = ItemsController::Works.back();
        FrameStepper::Step(1);
        // Starts as true so that the win can be seen turning it to false.
        SaveManager::SaveRevivalable(true);
        WinChecker::needOpenSaveIndexAfterLoad = -1;
    }
    void TearDown() override {
        // The index is static and outlives the scene, so it is cleared here too, or the next test
        // would inherit a pending card.
        WinChecker::needOpenSaveIndexAfterLoad = -1;
        SmallCatalogue::TearDown();
    }

    static bool InMenu() { return SceneManager::ActiveScene()->Name() == "Menu"; }

    WinChecker* checker_ = nullptr;
};

// A win leaves the scene, so it is taken inside a frame, as every tap and tick is.
TEST_F(WinCheckerTest, OnlyTheLastMainWorkTakenWithItsEffectsWins) {
    // The side work is itself made the winning one, so nothing but its being a side work can hold
    // the win back.
    Work* side = AddWork(WorkSection::s7, true);
    checker_->lastWork = side;
    ItemsController::SetWork(side, true);
    EXPECT_FALSE(InMenu()) << "the winning work as a side work does not count";
    checker_->lastWork = ItemsController::Works.back();

    // One step below the last work: the change is raised and checked, but it does not match.
    ItemsController::SetWork(Main(43), true);
    EXPECT_FALSE(InMenu());
    ItemsController::SetWork(Main(44), false);
    EXPECT_FALSE(InMenu()) << "a silent take raises no change to check";
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::NotDead);
}

TEST_F(WinCheckerTest, TheWinClosesTheLifeAndOpensTheMenuOnItsCard) {
    SceneManager::BeginFrame();
    ItemsController::SetWork(Main(44), true);
    SceneManager::EndFrame();
    EXPECT_TRUE(SaveManager::IsWin());
    // A win is stored as a way for the life to end, so the save counts as dead too and gets a
    // subtype from 1 to 3.
    EXPECT_TRUE(SaveManager::IsDead());
    EXPECT_FALSE(SaveManager::LoadRevivalable());
    const int subtype = SaveManager::LoadDeathSubtype();
    EXPECT_GE(subtype, 1);
    EXPECT_LE(subtype, 3);
    // Zero is a real save index, which is why SetUp uses -1 for no card to open.
    EXPECT_EQ(WinChecker::needOpenSaveIndexAfterLoad, 0);
    EXPECT_TRUE(InMenu());
}

TEST_F(WinCheckerTest, AWinInsideAFramePausesTheClockAndLeavesAtItsEnd) {
    checker_->lastWork = Main(44);
    // Taken silently, so the win is still to come and the direct call below can be watched in the
    // middle of a frame.
    ItemsController::SetWork(Main(44), false);
    SceneManager::BeginFrame();
    checker_->CkeckWin();
    // The clock must be read before EndFrame, since it belongs to the scene that is left there.
    EXPECT_TRUE(TimeController::Instance()->IsPause());
    EXPECT_FALSE(InMenu()) << "nothing is destroyed while the frame runs";
    SceneManager::EndFrame();
    EXPECT_TRUE(InMenu());
}

TEST_F(WinCheckerTest, ADisabledCheckerWatchesNothing) {
    // The work taken next is the winning one and its change is raised, so only the disabled state
    // can prevent the win.
    checker_->SetEnabled(false);
    ItemsController::SetWork(Main(44), true);
    EXPECT_FALSE(InMenu());
    EXPECT_FALSE(SaveManager::IsWin());
}

}  // namespace
