// Templates build independent copies of a subtree.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

namespace {

using namespace platform;

// Counts its updates, which tells a copy that really runs from one that was merely built.
class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class TemplateTest : public testsupport::EngineTest {};

TEST_F(TemplateTest, EachCopyIsItsOwnLiveSubtree) {
    Scene& scene = LoadEmptyScene();
    GameObject* list = scene.CreateRoot("List");
    // The builder receives the root of each new copy, already named after the template.
    const Template row("Row", [](GameObject& root) {
        root.CreateChild("Label");
        root.AddComponent<Counter>();
    });

    GameObject* first = row.Instantiate(*list);
    GameObject* second = row.Instantiate(*list);
    // Renaming a part of the first copy must not reach the second, which still reads "Label"
    // below.
    first->Children()[0]->SetName("Changed");
    testsupport::FrameStepper::Step(2);

    ASSERT_EQ(list->Children().size(), 2u);
    EXPECT_EQ(second->Name(), "Row");
    EXPECT_EQ(second->Children()[0]->Name(), "Label");
    EXPECT_EQ(first->GetComponent<Counter>()->updates, 2);
    EXPECT_EQ(second->GetComponent<Counter>()->updates, 2);
    // Indices start at zero, so the second copy under the list has index 1.
    EXPECT_EQ(second->SiblingIndex(), 1);
}

}  // namespace
