/*
 * Checks the order in which components are woken, enabled, started, updated and disabled as
 * objects and components are switched on and off. Probes attached to objects write their hook
 * calls into one shared journal, each under its own tag, and the tests compare that journal after
 * changing states and stepping frames. Awake and OnEnable come at once on an active object, while
 * Start waits for the first frame in which the component is updated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/LifecycleProbe.h"

namespace {

using platform::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::FrameStepper;
using testsupport::LifecycleProbe;

class ComponentLifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }

    // Adding a probe to an active object writes Awake and OnEnable before this returns, so calls
    // of this helper already leave entries in the journal.
    LifecycleProbe* AddProbe(GameObject* object, const std::string& tag) {
        return object->AddComponent<LifecycleProbe>(&journal, tag);
    }

    platform::Scene* scene = nullptr;
    LifecycleProbe::Journal journal;
};

TEST_F(ComponentLifecycleTest, AwakeAndOnEnableAtOnceThenStartOnceBeforeTheFirstUpdate) {
    AddProbe(scene->CreateRoot("A"), "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

    FrameStepper::Step(2);
    EXPECT_THAT(journal,
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

TEST_F(ComponentLifecycleTest, ParentDeactivationDisablesTheSubtreeWithoutWakingItAgain) {
    GameObject* parent = scene->CreateRoot("Parent");
    GameObject* child = parent->CreateChild("Child");
    AddProbe(child, "c");
    FrameStepper::Step();
    journal.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    // A frame is stepped while the parent is off, to show that no Update reaches the child.
    FrameStepper::Step();
    parent->SetActive(true);
    FrameStepper::Step();

    // The missing Awake and Start are the point: both had their turn before the journal was
    // cleared and are not repeated on enabling.
    EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable", "c.Update"));
}

TEST_F(ComponentLifecycleTest, ChildInactiveItselfStaysAsleepWhenTheParentIsActivated) {
    GameObject* parent = scene->CreateRoot("Parent");
    GameObject* child = parent->CreateChild("Child");
    // Switched off before the probe is added, so the probe has not woken and any hook at all would
    // show in the journal.
    child->SetActive(false);
    AddProbe(child, "c");
    parent->SetActive(false);
    parent->SetActive(true);
    FrameStepper::Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ComponentLifecycleTest, ComponentAddedToAnInactiveObjectWakesWhenActivated) {
    GameObject* parent = scene->CreateRoot("Parent");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("Child");
    AddProbe(child, "c");
    FrameStepper::Step();
    EXPECT_THAT(journal, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
    FrameStepper::Step();
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update"));
}

TEST_F(ComponentLifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForItsFirstUpdate) {
    LifecycleProbe* probe = AddProbe(scene->CreateRoot("A"), "a");
    // Disabled before any frame has run, so Start is still owed and must come once the component
    // is enabled again, just before its first Update.
    probe->SetEnabled(false);
    FrameStepper::Step(2);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));

    probe->SetEnabled(true);
    FrameStepper::Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                                     "a.Start", "a.Update"));
}

TEST_F(ComponentLifecycleTest, ComponentDisabledBeforeItsObjectWakesAwakensWithoutOnEnable) {
    GameObject* object = scene->CreateRoot("A");
    object->SetActive(false);
    // The object is asleep here, so disabling the probe calls no OnDisable. On activation it gets
    // Awake, but neither OnEnable nor Start.
    AddProbe(object, "a")->SetEnabled(false);
    object->SetActive(true);
    FrameStepper::Step();
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
}

TEST_F(ComponentLifecycleTest, ObjectsUpdateInTreeOrder) {
    GameObject* first = scene->CreateRoot("First");
    GameObject* second = scene->CreateRoot("Second");
    // Probes are added in a different order from the tree, so the expected order can only come
    // from the tree: a parent, then its children, then the next root.
    AddProbe(second, "second");
    AddProbe(first->CreateChild("Child"), "child");
    AddProbe(first, "first");
    FrameStepper::Step();
    // Three probes with an Awake and an OnEnable each make six entries.
    journal.erase(journal.begin(), journal.begin() + 6);  // the wake calls
    EXPECT_THAT(journal, ElementsAre("first.Start", "first.Update", "child.Start",
                                     "child.Update", "second.Start", "second.Update"));
}

}  // namespace
