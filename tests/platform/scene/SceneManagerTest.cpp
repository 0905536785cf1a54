/*
 * Loads small scenes through SceneManager and checks when the switch happens and in which order
 * objects wake and are torn down. Probes write lines such as "menu.Update" into one journal shared
 * by the scenes, so the order across objects and scenes can be compared as a single list. The
 * moment of the request matters: outside a frame LoadScene switches before it returns, during a
 * frame the switch waits for the frame's end, and during another load it follows that load. Tests
 * therefore clear the journal once their setup has settled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/LifecycleProbe.h"
#include "support/UpdateHook.h"

namespace {

using platform::GameObject;
using platform::Scene;
using platform::SceneManager;
using platform::Weak;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::FrameStepper;
using testsupport::LifecycleProbe;
using testsupport::UpdateHook;

// Notes in Awake whether an object built after it in the same builder
// already exists, as wiring code in the game expects.
class LateSiblingCheck : public platform::Component {
public:
    // Awake writes through this pointer, so the bool has to live until the scene has woken.
    explicit LateSiblingCheck(bool* sawLate) : sawLate_(sawLate) {}

protected:
    // "Late" is the last object its builder creates, so this finds it only if waking waits until
    // the builder has returned.
    void Awake() override { *sawLate_ = gameObject().GetScene()->Find("Late") != nullptr; }

private:
    bool* sawLate_;
};

// Asks for another scene as soon as it wakes, as a splash screen would.
class ForwardOnAwake : public platform::Component {
public:
    explicit ForwardOnAwake(std::string next) : next_(std::move(next)) {}

protected:
    // The request arrives while the scene holding this component is still being loaded, so
    // SceneManager has to put it off instead of tearing down the scene in the middle of waking it.
    void Awake() override { SceneManager::LoadScene(next_); }

private:
    std::string next_;
};

class SceneManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterProbeScene("Menu", "menu");
        RegisterProbeScene("Game", "game");
    }

    // A scene with one root "<tag>Root" holding a probe.
    void RegisterProbeScene(const std::string& name, const std::string& tag) {
        // The builder runs later, when the scene is loaded, so the tag is captured by copy. The
        // journal is reached through the fixture, which has to outlive the probes that write to
        // it.
        SceneManager::Register(name, [this, tag](Scene& scene) {
            scene.CreateRoot(tag + "Root")->AddComponent<LifecycleProbe>(&journal, tag);
        });
    }

    // Gives an empty name when no scene is active, so a comparison fails with a readable message
    // instead of reading through null.
    static std::string ActiveName() {
        Scene* active = SceneManager::ActiveScene();
        return active ? active->Name() : "";
    }

    // Loads the menu and lets its probe start, so only later calls are noted.
    void StartInMenu() {
        SceneManager::LoadScene("Menu");
        // One frame gets Start and the first Update over with, so the next frame adds just
        // "menu.Update" for this probe.
        FrameStepper::Step();
        journal.clear();
    }

    LifecycleProbe::Journal journal;
};

TEST_F(SceneManagerTest, BuilderRunsFirstThenTheSubtreeWakesInTreeOrder) {
    bool sawLate = false;
    // Capturing locals by reference works because the builder runs inside the LoadScene call
    // below, while they are still alive.
    SceneManager::Register("Built", [&](Scene& scene) {
        GameObject* root = scene.CreateRoot("Root");
        GameObject* child = root->CreateChild("Child");
        // The child gets its probe before the root does, so the expected root-first order can come
        // only from the tree and not from the order of adding.
        child->AddComponent<LifecycleProbe>(&journal, "child");
        root->AddComponent<LifecycleProbe>(&journal, "root");
        root->AddComponent<LateSiblingCheck>(&sawLate);
        GameObject* hidden = root->CreateChild("Hidden");
        hidden->SetActive(false);
        hidden->AddComponent<LifecycleProbe>(&journal, "hidden");
        // Nothing may wake while the builder is still running.
        EXPECT_THAT(journal, IsEmpty());
        scene.CreateRoot("Late");
    });
    SceneManager::LoadScene("Built");

    EXPECT_EQ(ActiveName(), "Built");
    // An object gets Awake and OnEnable together before its children get theirs. The inactive
    // "Hidden" object leaves no line at all.
    EXPECT_THAT(journal,
                ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    EXPECT_TRUE(sawLate);
    EXPECT_FALSE(SceneManager::ActiveScene()->IsBuilding());
}

TEST_F(SceneManagerTest, LoadOutsideAFrameSwitchesAtOnceAndTearsTheOldSceneDown) {
    StartInMenu();
    // The weak handle turns false once the object is gone. No frame is stepped after the load, so
    // the old scene must be destroyed before LoadScene returns.
    Weak<GameObject> oldRoot = SceneManager::ActiveScene()->Find("menuRoot");
    SceneManager::LoadScene("Game");
    EXPECT_EQ(ActiveName(), "Game");
    EXPECT_FALSE(oldRoot);
    EXPECT_THAT(journal,
                ElementsAre("menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable"));
}

TEST_F(SceneManagerTest, LoadDuringAFrameWaitsForTheEndOfThatFrame) {
    StartInMenu();
    Scene* menu = SceneManager::ActiveScene();
    std::string activeAfterRequest;
    menu->CreateRoot("Switcher")->AddComponent<UpdateHook>([&](UpdateHook& self) {
        // Keeps the request to the hook's first update.
        if (self.updates() > 1) return;
        SceneManager::LoadScene("Game");
        activeAfterRequest = ActiveName();
    });
    // A later object of the old scene still runs in the frame of the request.
    menu->CreateRoot("After")->AddComponent<LifecycleProbe>(&journal, "after");
    // Components added to a live scene wake at once, so this drops the Awake and OnEnable lines of
    // "after" and leaves its Start for the frame under test.
    journal.clear();

    FrameStepper::Step();
    EXPECT_EQ(activeAfterRequest, "Menu");
    EXPECT_EQ(ActiveName(), "Game");
    // The frame finishes for the old scene first, including Start and Update of the later object.
    // Then the old roots are torn down in the order they were made, and only after that does the
    // new scene wake.
    EXPECT_THAT(journal, ElementsAre("menu.Update", "after.Start", "after.Update",
                                     "menu.OnDisable", "menu.OnDestroy", "after.OnDisable",
                                     "after.OnDestroy", "game.Awake", "game.OnEnable"));
}

TEST_F(SceneManagerTest, LoadAskedForWhileAnotherSceneWakesFollowsOnceThatLoadIsDone) {
    SceneManager::Register("Splash", [this](Scene& scene) {
        GameObject* root = scene.CreateRoot("Splash");
        // Added before the probe, so the request is made before "splash.Awake" is written. The
        // probe still gets its OnEnable, which shows that the running load is completed before the
        // next one begins.
        root->AddComponent<ForwardOnAwake>("Game");
        root->AddComponent<LifecycleProbe>(&journal, "splash");
    });
    // Both loads finish inside this one call, with no frame stepped in between.
    SceneManager::LoadScene("Splash");
    EXPECT_EQ(ActiveName(), "Game");
    EXPECT_THAT(journal, ElementsAre("splash.Awake", "splash.OnEnable", "splash.OnDisable",
                                     "splash.OnDestroy", "game.Awake", "game.OnEnable"));
}

TEST_F(SceneManagerTest, LastLoadRequestedInAFrameWins) {
    StartInMenu();
    SceneManager::Register("Other", [](Scene&) {});
    SceneManager::ActiveScene()->CreateRoot("Switcher")->AddComponent<UpdateHook>(
        [](UpdateHook&) {
            // The later request in the same update replaces this one.
            SceneManager::LoadScene("Other");
            SceneManager::LoadScene("Game");
        });
    FrameStepper::Step();
    EXPECT_EQ(ActiveName(), "Game");
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
    StartInMenu();
    SceneManager::LoadScene("Nowhere");
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    FrameStepper::Step();
    EXPECT_EQ(ActiveName(), "Menu");
    // An unknown name still yields an operation that reads as done, so code that waits for it
    // doesn't hang.
    EXPECT_TRUE(op->isDone());
    // One message comes from the plain load and one from the async load.
    EXPECT_EQ(CountLogged("Scene \"Nowhere\" is not known"), 2);
    EXPECT_THAT(journal, ElementsAre("menu.Update"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsRisingProgressThenSwitchesAtAFrameEnd) {
    StartInMenu();
    auto op = SceneManager::LoadSceneAsync("Game");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0);
    EXPECT_EQ(ActiveName(), "Menu");

    float last = op->progress();
    int frames = 0;
    // The cap of 10 frames stops the loop if the load never finishes; the assertion after it then
    // reports that.
    while (!op->isDone() && frames < 10) {
        FrameStepper::Step();
        ++frames;
        // Leaves before the checks below, which hold only while loading: on the last frame
        // progress is 1 and the active scene is already "Game".
        if (op->isDone()) break;
        SCOPED_TRACE(frames);
        EXPECT_GT(op->progress(), last);
        EXPECT_LT(op->progress(), 1);
        EXPECT_EQ(ActiveName(), "Menu");
        last = op->progress();
    }
    ASSERT_TRUE(op->isDone());
    // More than one frame is required, so a caller has time to show progress.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(op->progress(), 1);
    EXPECT_EQ(ActiveName(), "Game");
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoadsAndKeepRunning) {
    StartInMenu();
    GameObject* keeper = SceneManager::ActiveScene()->CreateRoot("Keeper");
    GameObject* child = keeper->CreateChild("Child");
    child->AddComponent<LifecycleProbe>(&journal, "kept");
    SceneManager::DontDestroyOnLoad(child);  // moves the whole root
    Weak<GameObject> weakKeeper = keeper;

    // Two loads in a row, the second of them back to the scene the object came from, show that it
    // survives more than a single switch.
    SceneManager::LoadScene("Game");
    SceneManager::LoadScene("Menu");
    FrameStepper::Step();

    // The raw pointers used below are valid only if the object survived, so the test has to stop
    // here when it didn't.
    ASSERT_TRUE(weakKeeper);
    EXPECT_EQ(keeper->GetScene(), &SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::PersistentScene().Find("Keeper/Child"), child);
    // The persistent scene comes last in the list and also updates last, which is why
    // "kept.Update" ends the journal although the new menu probe runs in the same frame.
    EXPECT_EQ(SceneManager::LoadedScenes().back(), &SceneManager::PersistentScene());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDestroy"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDisable"), 0);
    EXPECT_EQ(journal.back(), "kept.Update");
}

TEST_F(SceneManagerTest, ObjectMadePersistentWhileItsSceneIsBuiltStillWakes) {
    SceneManager::Register("WithMusic", [this](Scene& scene) {
        GameObject* music = scene.CreateRoot("Music");
        music->AddComponent<LifecycleProbe>(&journal, "music");
        // The object leaves the scene before that scene has woken it, so it must be woken in its
        // new home, and only once.
        SceneManager::DontDestroyOnLoad(music);
    });
    SceneManager::LoadScene("WithMusic");
    FrameStepper::Step();
    EXPECT_THAT(journal,
                ElementsAre("music.Awake", "music.OnEnable", "music.Start", "music.Update"));
}

}  // namespace
