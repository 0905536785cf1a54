/*
 * Checks the object tree: active state inherited from ancestors, reparenting, lookup by path,
 * sibling order and component search. The tests share a chain of three objects, Root, Middle and
 * Leaf, built afresh in an empty scene for each of them. Where a tree change should call component
 * hooks, a probe on one of the objects records them in the journal.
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

class GameObjectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        // Each object is created by the one above it, so Leaf has two ancestors and a test can
        // switch off either the near or the far one.
        root = scene->CreateRoot("Root");
        middle = root->CreateChild("Middle");
        leaf = middle->CreateChild("Leaf");
    }

    platform::Scene* scene = nullptr;
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    LifecycleProbe::Journal journal;
};

TEST_F(GameObjectTest, ActiveInHierarchyNeedsTheObjectAndEveryAncestorActive) {
    struct Case {
        bool root, middle, leaf;
        bool middleInHierarchy, leafInHierarchy;
    };
    const Case cases[] = {
        {true, true, true, true, true},     {false, true, true, false, false},
        {true, false, true, false, false},  {true, true, false, true, false},
        {false, false, false, false, false},
    };
    // The cases run on the same three objects with no reset between them, so every row sets all
    // three flags and depends on nothing left by the row before.
    for (const Case& c : cases) {
        root->SetActive(c.root);
        middle->SetActive(c.middle);
        leaf->SetActive(c.leaf);
        SCOPED_TRACE(testing::Message() << c.root << c.middle << c.leaf);
        EXPECT_EQ(root->ActiveInHierarchy(), c.root);
        EXPECT_EQ(middle->ActiveInHierarchy(), c.middleInHierarchy);
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leafInHierarchy);
        // The object's own flag is kept apart from the inherited state: in the second row Leaf is
        // on by itself but inactive in the hierarchy.
        EXPECT_EQ(leaf->ActiveSelf(), c.leaf);
    }
}

TEST_F(GameObjectTest, SettingTheSameActiveStateAgainCallsNoHooks) {
    leaf->AddComponent<LifecycleProbe>(&journal, "leaf");
    journal.clear();
    // Leaf is on already, so this must not call OnEnable a second time.
    leaf->SetActive(true);
    root->SetActive(false);
    root->SetActive(false);
    leaf->SetActive(false);  // already inactive in the hierarchy: nothing to disable
    // Root comes back, but Leaf was switched off itself in the meantime, so no OnEnable follows
    // and a single OnDisable remains in the journal.
    root->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("leaf.OnDisable"));
}

TEST_F(GameObjectTest, ChildCreatedUnderAnInactiveParentIsInactiveInTheHierarchy) {
    middle->SetActive(false);
    GameObject* late = middle->CreateChild("Late");
    late->AddComponent<LifecycleProbe>(&journal, "late");
    EXPECT_TRUE(late->ActiveSelf());
    EXPECT_FALSE(late->ActiveInHierarchy());
    // Not even Awake is called, since the component was added while its object was inactive in the
    // hierarchy.
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveObjectDisablesAndBackEnablesAgain) {
    GameObject* other = scene->CreateRoot("Other");
    other->SetActive(false);
    leaf->AddComponent<LifecycleProbe>(&journal, "leaf");
    journal.clear();

    // Leaf's own flag is untouched by the move; it goes inactive purely through its new parent.
    leaf->SetParent(other);
    EXPECT_EQ(leaf->Parent(), other);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // The old parent must let go of the child, or Leaf would be listed under two objects.
    EXPECT_THAT(middle->Children(), IsEmpty());

    leaf->SetParent(middle);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // Each move changes the state in the hierarchy once, so each yields one hook, and the way back
    // does not wake the probe again.
    EXPECT_THAT(journal, ElementsAre("leaf.OnDisable", "leaf.OnEnable"));
}

TEST_F(GameObjectTest, ReparentingToNullMakesTheObjectARootOfItsScene) {
    leaf->SetParent(nullptr);
    EXPECT_EQ(leaf->Parent(), nullptr);
    EXPECT_EQ(leaf->GetScene(), scene);
    EXPECT_EQ(scene->Find("Leaf"), leaf);
    // Root keeps index 0, and the new root is added after it.
    EXPECT_EQ(leaf->SiblingIndex(), 1);
}

TEST_F(GameObjectTest, FindWalksPathsAndPathNamesTheChainFromTheRoot) {
    EXPECT_EQ(scene->Find("Root/Middle/Leaf"), leaf);
    EXPECT_EQ(root->Find("Middle/Leaf"), leaf);
    // A path has to name every step; leaving out Middle finds nothing even though Leaf lies below
    // Root.
    EXPECT_EQ(scene->Find("Root/Leaf"), nullptr);
    EXPECT_EQ(scene->Find("Nobody"), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/Middle/Leaf");
}

TEST_F(GameObjectTest, SetAsLastSiblingMovesTheObjectToTheEndAndChangesUpdateOrder) {
    GameObject* first = root->CreateChild("First");
    GameObject* second = root->CreateChild("Second");
    first->AddComponent<LifecycleProbe>(&journal, "first");
    second->AddComponent<LifecycleProbe>(&journal, "second");
    // The children go from Middle, First, Second to Middle, Second, First, so Second moves up from
    // index 2 to 1 and First ends at 2.
    first->SetAsLastSibling();
    EXPECT_EQ(first->SiblingIndex(), 2);
    EXPECT_EQ(second->SiblingIndex(), 1);

    // Drops the wake calls, which were made in order of creation and would hide the order of the
    // frame.
    journal.clear();
    FrameStepper::Step();
    EXPECT_THAT(journal,
                ElementsAre("second.Start", "second.Update", "first.Start", "first.Update"));
}

TEST_F(GameObjectTest, ComponentSearchesSkipInactiveObjectsUnlessAsked) {
    LifecycleProbe* probe = leaf->AddComponent<LifecycleProbe>(&journal, "leaf");
    EXPECT_EQ(root->GetComponentInChildren<LifecycleProbe>(), probe);

    // Middle is switched off, not Leaf, so the probe is skipped because of an inactive ancestor
    // while its own object's flag is still on.
    middle->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<LifecycleProbe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<LifecycleProbe>(true), probe);
    std::vector<LifecycleProbe*> found;
    // The component type is taken from the element type of the vector.
    root->GetComponentsInChildren(found);
    EXPECT_THAT(found, IsEmpty());
    root->GetComponentsInChildren(found, true);
    EXPECT_THAT(found, ElementsAre(probe));
}

}  // namespace
