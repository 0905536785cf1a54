/*
 * Checks how Singleton finds, creates and replaces its one instance, using a probe component that
 * counts the hooks called on it. Instance() returns a component already in the scene, or makes a
 * named object and logs a line when it finds none; HasInstance() only looks. The tests vary when
 * the component appears: before the first access, during scene building, on an inactive object, as
 * a second copy, or after the first is gone. Object lookups and the count of logged lines then
 * tell a found instance from a created one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

// At global scope, as the game's singletons are, so that its name reads the
// way theirs do in object names and log lines.
class SingletonProbe : public Singleton<SingletonProbe> {
public:
    // The three counters tell whether a copy was really brought to life: a component that loses to
    // an existing instance must leave all of them at zero.
    int enables = 0;
    int updates = 0;
    int becameInstance = 0;

protected:
    void OnEnable() override { ++enables; }
    void Update() override { ++updates; }
    void OnSetMeInstance() override { ++becameInstance; }
};

namespace {

using platform::GameObject;
using platform::Scene;
using platform::SceneManager;
using platform::Weak;
using testsupport::FrameStepper;

// Both texts contain the bare class name, so renaming the probe means changing them too. Tests
// that expect no log line would still pass with an outdated text; those expecting one or two lines
// are what keep it honest.
const char* const CreatedName = "[SINGLETON] SingletonProbe";
const char* const CreatedLine = "SingletonProbe isn't found and has been created";

class SingletonTest : public testsupport::EngineTest {};

TEST_F(SingletonTest, FirstAccessCreatesANamedObjectAndLogsItOnce) {
    Scene& scene = LoadEmptyScene();
    SingletonProbe* first = SingletonProbe::Instance();
    SingletonProbe* second = SingletonProbe::Instance();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(CountLogged(CreatedLine), 1);
    EXPECT_EQ(scene.Find(CreatedName), &first->gameObject());
    // A single root proves that the second access reused the object instead of adding another.
    EXPECT_EQ(scene.Roots().size(), 1u);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_EQ(first->becameInstance, 1);
    EXPECT_TRUE(SingletonProbe::HasInstance());
}

TEST_F(SingletonTest, WithNoSceneLoadedTheCreatedObjectGoesToThePersistentScene) {
    SingletonProbe* created = SingletonProbe::Instance();
    // With no active scene there is nowhere else to put the object, so creation must not depend on
    // a loaded one.
    EXPECT_EQ(created->gameObject().GetScene(), &SceneManager::PersistentScene());
}

TEST_F(SingletonTest, HasInstanceNeverCreatesOne) {
    LoadEmptyScene();
    // This question may be asked where creating an object would be harmful, so it has to leave
    // both the log and the scene untouched.
    EXPECT_FALSE(SingletonProbe::HasInstance());
    EXPECT_EQ(CountLogged(CreatedLine), 0);
    EXPECT_TRUE(SceneManager::ActiveScene()->Roots().empty());
}

TEST_F(SingletonTest, ComponentPlacedInTheSceneIsTheInstanceWithoutALogLine) {
    Scene& scene = LoadEmptyScene();
    auto* placed = scene.CreateRoot("Placed")->AddComponent<SingletonProbe>();
    EXPECT_EQ(SingletonProbe::Instance(), placed);
    EXPECT_EQ(CountLogged(CreatedLine), 0);
    EXPECT_EQ(scene.Roots().size(), 1u);
}

TEST_F(SingletonTest, ComponentOnAnInactiveObjectIsNotFoundAndStandsDownWhenWoken) {
    Scene& scene = LoadEmptyScene();
    GameObject* sleeping = scene.CreateRoot("Sleeping");
    // Deactivated before the component is added, so the component has no chance to wake and claim
    // the place first.
    sleeping->SetActive(false);
    auto* dormant = sleeping->AddComponent<SingletonProbe>();

    SingletonProbe* created = SingletonProbe::Instance();
    EXPECT_NE(created, dormant);
    EXPECT_EQ(CountLogged(CreatedLine), 1);
    // Waking the sleeper brings a second component to life after the place is taken. It has to
    // disable itself and leave the created instance in charge, since callers may already hold a
    // pointer to that one.
    sleeping->SetActive(true);
    EXPECT_FALSE(dormant->enabled());
    EXPECT_EQ(SingletonProbe::Instance(), created);
}

TEST_F(SingletonTest, SecondComponentIsDisabledKeptAndNeverUpdated) {
    Scene& scene = LoadEmptyScene();
    auto* first = scene.CreateRoot("First")->AddComponent<SingletonProbe>();
    auto* second = scene.CreateRoot("Second")->AddComponent<SingletonProbe>();
    FrameStepper::Step(3);

    EXPECT_EQ(SingletonProbe::Instance(), first);
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(second->enabled());
    // Only the component is switched off. Its object stays in the scene, as it may carry other
    // components or children.
    EXPECT_EQ(scene.Find("Second"), &second->gameObject());
    EXPECT_EQ(first->updates, 3);
    EXPECT_EQ(second->updates, 0);
    // Zero here means the copy was disabled before OnEnable could run, so nothing it would do
    // there takes effect even once.
    EXPECT_EQ(second->enables, 0);
    EXPECT_EQ(second->becameInstance, 0);
}

TEST_F(SingletonTest, InstanceFoundWhileTheSceneIsBuiltIsNotTakenForADuplicate) {
    SingletonProbe* seenByBuilder = nullptr;
    // The builder asks for the instance straight after adding it, while loading is still under
    // way. When the component later goes through its own start, it must recognise itself as the
    // instance and not switch itself off as a duplicate. The lambda refers to a local variable, so
    // the scene may be loaded only while this test runs.
    SceneManager::Register("Built", [&seenByBuilder](Scene& scene) {
        scene.CreateRoot("Placed")->AddComponent<SingletonProbe>();
        seenByBuilder = SingletonProbe::Instance();
    });
    SceneManager::LoadScene("Built");
    FrameStepper::Step();

    ASSERT_NE(seenByBuilder, nullptr);
    EXPECT_EQ(&seenByBuilder->gameObject(), SceneManager::ActiveScene()->Find("Placed"));
    EXPECT_TRUE(seenByBuilder->enabled());
    EXPECT_EQ(seenByBuilder->updates, 1);
    EXPECT_EQ(CountLogged(CreatedLine), 0);
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedTheNextAccessMakesAnother) {
    Scene& scene = LoadEmptyScene();
    Weak<GameObject> firstObject = &SingletonProbe::Instance()->gameObject();
    platform::Destroy(firstObject.Get());
    // Destruction is given a frame to take effect; after it the weak reference reads as empty and
    // the singleton must have let go of the old component.
    FrameStepper::Step();
    EXPECT_FALSE(firstObject);
    EXPECT_FALSE(SingletonProbe::HasInstance());

    SingletonProbe* next = SingletonProbe::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(scene.Find(CreatedName), &next->gameObject());
    // One line for each creation, so the second object is reported just like the first.
    EXPECT_EQ(CountLogged(CreatedLine), 2);
}

TEST_F(SingletonTest, AfterASceneChangeTheInstanceIsTheNewScenesComponent) {
    auto placeOne = [](Scene& scene) {
        scene.CreateRoot("Holder")->AddComponent<SingletonProbe>();
    };
    SceneManager::Register("Menu", placeOne);
    SceneManager::Register("Game", placeOne);
    SceneManager::LoadScene("Menu");
    // Without this access there would be no registered component from the old scene, and the test
    // would not show that a stale one is replaced.
    SingletonProbe::Instance();  // registers the menu's component
    SceneManager::LoadScene("Game");
    SingletonProbe* inGame = SingletonProbe::Instance();

    EXPECT_EQ(&inGame->gameObject(), SceneManager::ActiveScene()->Find("Holder"));
    EXPECT_TRUE(inGame->enabled());
    // The new component went through the full takeover once, so it was not merely returned by a
    // lookup.
    EXPECT_EQ(inGame->becameInstance, 1);
    EXPECT_EQ(CountLogged(CreatedLine), 0);
}

}  // namespace
