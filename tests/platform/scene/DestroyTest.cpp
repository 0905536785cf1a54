/*
 * Checks that destruction is deferred to the end of a frame and that teardown hooks run once and
 * in order. Tests request destruction either from an update hook inside a frame or between frames,
 * then step and compare the probes' journal. Weak references taken beforehand show whether an
 * object still exists, since raw pointers to it may not be used after the frame that removes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/LifecycleProbe.h"
#include "support/UpdateHook.h"

namespace {

using platform::GameObject;
using platform::Weak;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::FrameStepper;
using testsupport::LifecycleProbe;
using testsupport::UpdateHook;

class DestroyTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }

    LifecycleProbe* AddProbe(GameObject* object, const std::string& tag) {
        return object->AddComponent<LifecycleProbe>(&journal, tag);
    }

    // Steps one frame so the probes have started, then forgets the wake calls.
    void Settle() {
        // Start has to be out of the way as well, or it would show up in the next frame beside the
        // calls under test.
        FrameStepper::Step();
        journal.clear();
    }

    platform::Scene* scene = nullptr;
    LifecycleProbe::Journal journal;
};

TEST_F(DestroyTest, ObjectStaysUntilTheEndOfTheFrameThenItsSubtreeIsTornDown) {
    GameObject* doomed = scene->CreateRoot("Doomed");
    GameObject* child = doomed->CreateChild("Child");
    AddProbe(doomed, "parent");
    AddProbe(child, "child");
    Weak<GameObject> weakDoomed = doomed;
    Weak<GameObject> weakChild = child;
    Settle();
    bool seenDuringFrame = false;
    // Killer is created last and so updates last: Doomed and its child have had their update when
    // the request comes, which is why both updates stand in the journal.
    scene->CreateRoot("Killer")->AddComponent<UpdateHook>([&](UpdateHook&) {
        platform::Destroy(doomed);
        // Only the parent was passed to Destroy, yet the child must report itself as pending too.
        // Until the frame ends it can still be found by path.
        seenDuringFrame = scene->Find("Doomed/Child") == child && weakChild &&
                          child->IsPendingDestroy();
    });
    FrameStepper::Step();

    EXPECT_TRUE(seenDuringFrame);
    // Teardown goes from parent to child, and each component gets OnDisable followed directly by
    // OnDestroy.
    EXPECT_THAT(journal, ElementsAre("parent.Update", "child.Update", "parent.OnDisable",
                                     "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"));
    EXPECT_FALSE(weakDoomed);
    EXPECT_FALSE(weakChild);
    EXPECT_EQ(scene->Find("Doomed"), nullptr);
}

TEST_F(DestroyTest, ObjectDestroyedEarlierInTheFrameGetsNoFurtherUpdate) {
    // The hook captures this variable by reference and reads it during the frame. That lets Killer
    // be created ahead of Victim, and so update first, while the pointer is filled in later.
    GameObject* victim = nullptr;
    scene->CreateRoot("Killer")->AddComponent<UpdateHook>(
        [&victim](UpdateHook&) { platform::Destroy(victim); });
    victim = scene->CreateRoot("Victim");
    AddProbe(victim, "victim");
    FrameStepper::Step();
    // Neither Start nor Update appears: being marked for destruction is enough to skip the
    // victim's turn in that same frame.
    EXPECT_THAT(journal, ElementsAre("victim.Awake", "victim.OnEnable", "victim.OnDisable",
                                     "victim.OnDestroy"));
}

TEST_F(DestroyTest, DestroyOutsideAFrameWaitsForTheNextFrameEnd) {
    GameObject* object = scene->CreateRoot("A");
    AddProbe(object, "a");
    Settle();
    Weak<GameObject> weak = object;

    platform::Destroy(object);
    EXPECT_TRUE(weak);
    EXPECT_THAT(journal, IsEmpty());
    FrameStepper::Step();
    EXPECT_FALSE(weak);
    // There is no Update in the stepped frame, because the object was already marked when the
    // frame began.
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsTheObjectAndItsOtherComponents) {
    GameObject* object = scene->CreateRoot("A");
    LifecycleProbe* gone = AddProbe(object, "gone");
    AddProbe(object, "kept");
    Settle();
    Weak<LifecycleProbe> weakGone = gone;

    platform::Destroy(gone);
    FrameStepper::Step();
    EXPECT_FALSE(weakGone);
    EXPECT_EQ(object->Components().size(), 1u);
    // The doomed component still gets its update here, unlike an object destroyed as a whole
    // before the frame, and is torn down at the frame's end.
    EXPECT_THAT(journal, ElementsAre("gone.Update", "kept.Update", "gone.OnDisable",
                                     "gone.OnDestroy"));
    journal.clear();
    FrameStepper::Step();
    EXPECT_THAT(journal, ElementsAre("kept.Update"));
}

TEST_F(DestroyTest, RepeatedDestroysRunTheHooksOnce) {
    GameObject* object = scene->CreateRoot("A");
    LifecycleProbe* probe = AddProbe(object, "a");
    Settle();
    // The probe is asked for by itself and again through its object, the object twice, and a null
    // pointer is passed last. The hooks must still run once.
    platform::Destroy(probe);
    platform::Destroy(object);
    platform::Destroy(object);
    platform::Destroy(static_cast<GameObject*>(nullptr));
    FrameStepper::Step();
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(DestroyTest, ComponentThatNeverWokeGetsNoDestroyHooks) {
    GameObject* object = scene->CreateRoot("Sleeping");
    // Inactive before the probe is added, so the probe gets no Awake, and a component without
    // Awake is owed no OnDestroy.
    object->SetActive(false);
    AddProbe(object, "sleeping");
    platform::Destroy(object);
    FrameStepper::Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(DestroyTest, InactiveButWokenComponentGetsOnDestroyWithoutASecondOnDisable) {
    GameObject* object = scene->CreateRoot("A");
    AddProbe(object, "a");
    Settle();
    // This already calls OnDisable, so the teardown has only OnDestroy left to add.
    object->SetActive(false);
    platform::Destroy(object);
    FrameStepper::Step();
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(DestroyTest, WeakReferencesOfEveryKindReadEmptyOnceTheOwnerIsGone) {
    GameObject* object = scene->CreateRoot("A");
    LifecycleProbe* probe = AddProbe(object->CreateChild("B"), "b");
    Weak<GameObject> weakObject = object;
    Weak<LifecycleProbe> weakProbe = probe;
    // The copy is tracked in its own right: it must empty together with the reference it was made
    // from.
    Weak<LifecycleProbe> copy = weakProbe;
    EXPECT_EQ(copy.Get(), probe);
    EXPECT_TRUE(copy == weakProbe);

    platform::Destroy(object);
    FrameStepper::Step();
    EXPECT_EQ(weakObject.Get(), nullptr);
    EXPECT_EQ(weakProbe.Get(), nullptr);
    // Calling the operator by name yields the pointer without following it, so null can be
    // checked.
    EXPECT_EQ(copy.operator->(), nullptr);
    // An emptied reference equals one that was never set.
    EXPECT_TRUE(copy == Weak<LifecycleProbe>());
}

}  // namespace
