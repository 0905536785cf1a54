/*
 * Checks the veil that covers a change of scene: it fades in, the scene is loaded behind it and it
 * fades out again. The fixture registers a menu and a game scene, installs a preference store held
 * in memory and takes the manager from the opened menu. The manager lives on through the change,
 * so the same pointer serves for the whole test. Tests start a transition or a single fade and
 * then step the frames by hand, reading the veil's colour and the manager's state between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Player.h"
#include "core/TimeController.h"
#include "end_of_life/GameOver.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/SceneVeilBuilder.h"
#include "shell/LocalizationController.h"
#include "shell/SceneChangeManager.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/ScopedTexts.h"

namespace {

using platform::SceneManager;
using testsupport::FrameStepper;

// "Menu" builds the veil as the menu scene does; "Game" holds a clock.
class SceneChangeManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        SceneManager::Register("Menu",
                               [](platform::Scene& scene) { SceneVeilBuilder::Build(scene); });
        SceneManager::Register("Game", [](platform::Scene& scene) {
            platform::GameObject* life = scene.CreateRoot("Life");
            life->AddComponent<GameOver>();
            life->AddComponent<Player>();
            life->AddComponent<TimeController>();
        });
        LoadEmptyScene("Boot");
        texts_.emplace(std::vector<std::string>{"MenuLoading"});
        SceneManager::LoadScene("Menu");
        // The menu's builder makes the manager, so it can be fetched only after that scene has
        // been loaded.
        manager = SceneChangeManager::Instance();
    }
    void TearDown() override {
        texts_.reset();
        EngineTest::TearDown();
        // Prefs was given a plain pointer to a member of this fixture. It is taken back before the
        // member is destroyed, and after the engine's teardown, so that the store is there until
        // then.
        platform::Prefs::Use(nullptr);
    }

    static std::string Scene() { return SceneManager::ActiveScene()->Name(); }
    float VeilAlpha() const { return manager->blindImage->color.a; }

    SceneChangeManager* manager = nullptr;

private:
    platform::MemoryPrefStore store_;
    std::optional<testsupport::ScopedTexts> texts_;
};

TEST_F(SceneChangeManagerTest, StartingALifeFadesLoadsAndHoldsTheClockUntilTheVeilIsGone) {
    SceneChangeManager::OpenGame();
    ASSERT_TRUE(SceneChangeManager::IsLoadingNow());
    ASSERT_TRUE(manager->veilLayerGO->ActiveSelf());

    // Lower than any alpha, so the first comparison in the loop passes.
    float lastAlpha = -1;
    bool dotsSeen = false;
    bool pausedWhileFading = false;
    while (Scene() != "Game") {
        EXPECT_GE(VeilAlpha(), lastAlpha);
        lastAlpha = VeilAlpha();
        dotsSeen = dotsSeen || manager->loadingGO->ActiveSelf();
        FrameStepper::Step();
        // Ends the test if the transition never finishes, which would otherwise keep the loop
        // running for ever.
        ASSERT_LT(platform::GameTime::FrameCount(), 1000u);
    }
    // This is the alpha sampled just before the step that changed the scene, so the veil was fully
    // opaque before the old scene went.
    EXPECT_EQ(lastAlpha, 1);
    EXPECT_EQ(manager->blindImage->color.r, 0);
    while (SceneChangeManager::IsLoadingNow()) {
        // The clock belongs to the game scene, so it can be asked only in this second loop.
        pausedWhileFading = pausedWhileFading || TimeController::Instance()->IsPause();
        if (SceneChangeManager::IsDeBlindingNow()) {
            // While the veil lifts, the life is already visible in part but its clock must not run
            // yet, and the loading dots must be gone.
            EXPECT_TRUE(TimeController::Instance()->IsPause());
            EXPECT_FALSE(manager->loadingGO->ActiveSelf());
        }
        FrameStepper::Step();
        ASSERT_LT(platform::GameTime::FrameCount(), 1000u);
    }
    EXPECT_TRUE(dotsSeen);
    EXPECT_TRUE(pausedWhileFading);
    EXPECT_FALSE(TimeController::Instance()->IsPause());
    EXPECT_FALSE(manager->veilLayerGO->ActiveSelf());
    EXPECT_EQ(VeilAlpha(), 0);
    EXPECT_EQ(SceneChangeManager::Instance(), manager);
}

TEST_F(SceneChangeManagerTest, ASecondManagerRemovesItselfAndTheFirstGoesOn) {
    SceneChangeManager::OpenMenuMain();
    // One frame gets the transition under way, so the second manager appears in the middle of it.
    FrameStepper::Step();
    auto* second =
        SceneManager::ActiveScene()->CreateRoot("Second")->AddComponent<SceneChangeManager>();
    // A weak reference can be asked whether the object still exists, where a plain pointer would
    // be left dangling.
    platform::Weak<SceneChangeManager> weakSecond = second;
    FrameStepper::Step();

    EXPECT_FALSE(weakSecond);
    EXPECT_EQ(SceneChangeManager::Instance(), manager);
    EXPECT_TRUE(SceneChangeManager::IsLoadingNow());
    EXPECT_TRUE(FrameStepper::StepUntil([] { return !SceneChangeManager::IsLoadingNow(); }, 600));
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(SceneChangeManagerTest, AnotherTransitionAskedForMeanwhileIsDropped) {
    SceneChangeManager::OpenGame();
    // The second request is neither queued nor put in place of the first: once the veil is gone
    // the scene is still the game.
    SceneChangeManager::OpenMenuMain();
    ASSERT_TRUE(FrameStepper::StepUntil([] { return !SceneChangeManager::IsLoadingNow(); }, 600));
    EXPECT_EQ(Scene(), "Game");
}

TEST_F(SceneChangeManagerTest, WithNoFadeTimeEachFadeSetsItsEndColourAtOnce) {
    // With a duration of zero each fade completes inside the call that starts it, so no frame is
    // stepped in this test.
    manager->timeBlind = 0;
    manager->StartBlind(platform::Color::White(), false);
    EXPECT_EQ(VeilAlpha(), 1);
    EXPECT_EQ(manager->blindImage->color.g, 1);
    EXPECT_FALSE(SceneChangeManager::IsBlindingNow());
    manager->StartDeBlind();
    EXPECT_EQ(VeilAlpha(), 0);
    EXPECT_FALSE(manager->veilLayerGO->ActiveSelf());
}

TEST_F(SceneChangeManagerTest, AFadeStartedOverAnotherCancelsIt) {
    manager->StartBlind(platform::Color::Black(), true);
    // Five frames leave the first fade part of the way, so the second starts from an alpha between
    // the ends.
    FrameStepper::Step(5);
    manager->StartDeBlind();
    EXPECT_FALSE(SceneChangeManager::IsBlindingNow());
    EXPECT_TRUE(SceneChangeManager::IsDeBlindingNow());
    const float from = VeilAlpha();
    FrameStepper::Step();
    // If the cancelled fade were still running it would push the alpha up again. One step must
    // lower it.
    EXPECT_LT(VeilAlpha(), from);
}

TEST_F(SceneChangeManagerTest, TheLoadingDotsCountUpToThreeAndStartOver) {
    // The delay equals the length of a step below, so each frame lets one delay pass.
    manager->pointDelay = 0.1f;
    manager->StartLoadingPoints();
    std::vector<std::string> shown{manager->loadingPoint->text};
    for (int i = 0; i < 8; ++i) {
        FrameStepper::Step(1, 0.1);
        shown.push_back(manager->loadingPoint->text);
    }
    // The first entry is read before any step, and the first step still shows one dot. After that
    // the text runs through two dots, three, none and one again, a cycle of four.
    EXPECT_EQ(shown, (std::vector<std::string>{".", ".", "..", "...", "", ".", "..", "...", ""}));
    manager->StopLoadingPoints();
    EXPECT_FALSE(manager->loadingGO->ActiveSelf());
}

}  // namespace
