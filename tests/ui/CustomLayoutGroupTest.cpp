/*
 * Checks where CustomLayoutGroup puts its children and what size it gives itself. A case adds
 * rows, sets offsets and spacing, calls SetNow() and reads anchoredPosition and sizeDelta. The
 * group works from a list of children gathered at the first SetNow() or by Initiate(), so a row
 * added after that needs another Initiate() to count.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "support/UiTest.h"
#include "ui/CustomLayoutGroup.h"

using platform::GameObject;

namespace {

// A group hanging from the top of the canvas, its rows 1000 wide.
class CustomLayoutGroupTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The height of 10 is a placeholder that SetNow() replaces.
        root = Place(canvas, "List", {0, 0, 1000, 10});
        group = root->AddComponent<CustomLayoutGroup>();
    }

    // The row hangs from the top centre of the group. A pivotY of 0 is its top edge, so
    // anchoredPosition.y is then simply the distance from the group's top.
    GameObject* Row(const char* name, float height, float pivotY = 0) {
        GameObject* row = root->CreateChild(name);
        row->Transform().SetAnchored({0.5f, 0}, {0, 0}, {1000, height}, {0.5f, pivotY});
        return row;
    }

    GameObject* root = nullptr;
    CustomLayoutGroup* group = nullptr;
};

TEST_F(CustomLayoutGroupTest, StacksFromTheTopWithOffsetsAndSpacing) {
    GameObject* first = Row("First", 50);
    GameObject* second = Row("Second", 30);
    group->offset1 = 10;
    group->offset2 = 5;
    group->spacing = 4;
    group->SetNow();
    // 10 + 50 + 4 + 30 + 5 = 99: the spacing comes between rows and not after the last. The second
    // row starts at 10 + 50 + 4 = 64.
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.y, 99);
    EXPECT_FLOAT_EQ(first->Transform().anchoredPosition.y, 10);
    EXPECT_FLOAT_EQ(second->Transform().anchoredPosition.y, 64);
}

TEST_F(CustomLayoutGroupTest, HiddenRowsTakeNoRoomAndAnEmptyGroupTakesItsMinimum) {
    GameObject* first = Row("First", 50);
    GameObject* second = Row("Second", 30);
    group->offset1 = 10;
    group->offset2 = 5;
    group->minSize = 40;
    first->SetActive(false);
    group->SetNow();
    EXPECT_FLOAT_EQ(second->Transform().anchoredPosition.y, 10);
    // 10 + 30 + 5 = 45, just above the minimum of 40, so the minimum plays no part until the
    // second row is hidden too.
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.y, 45);
    second->SetActive(false);
    group->SetNow();
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.y, 40) << "no offsets around nothing";
}

TEST_F(CustomLayoutGroupTest, PivotsAreMeasuredFromTheStartEdge) {
    struct Case {
        CustomLayoutGroup::AnchorType anchor;
        float pivot;
        float expected;
    };
    // With an offset of 10 and a row of 50, the middle lies at 10 + 25 = 35 and the far edge at 10
    // + 50 = 60. From the bottom the same distances are negative and the pivot counts the other
    // way, so pivot 1 gives -10 and pivot 0 gives -60.
    for (const Case& c : {Case{CustomLayoutGroup::AnchorType::Top_or_Right, 0.5f, 35},
                          Case{CustomLayoutGroup::AnchorType::Top_or_Right, 1, 60},
                          Case{CustomLayoutGroup::AnchorType::Bot_or_Left, 1, -10},
                          Case{CustomLayoutGroup::AnchorType::Bot_or_Left, 0, -60}}) {
        SCOPED_TRACE(c.pivot);
        GameObject* row = Row("Row", 50, c.pivot);
        // Each pass makes a new row, so the children are gathered again.
        group->Initiate();
        group->offset1 = 10;
        group->anchorType = c.anchor;
        group->SetNow();
        EXPECT_FLOAT_EQ(row->Transform().anchoredPosition.y, c.expected);
        platform::Destroy(row);
        // Lets a frame pass after Destroy before the next Initiate() gathers the children.
        Frame();
    }
}

TEST_F(CustomLayoutGroupTest, HorizontalGroupsRunFromTheRightByDefault) {
    root->Transform().SetAnchored({0, 0}, {0, 0}, {10, 100}, {0, 0});
    group->customLayoutType = CustomLayoutGroup::CustomLayoutType::Horizontal;
    GameObject* a = root->CreateChild("A");
    a->Transform().SetAnchored({1, 0}, {0, 0}, {120, 100}, {1, 0});
    GameObject* b = root->CreateChild("B");
    b->Transform().SetAnchored({1, 0}, {0, 0}, {80, 100}, {1, 0});
    group->Initiate();
    group->spacing = 10;
    group->SetNow();
    EXPECT_FLOAT_EQ(a->Transform().anchoredPosition.x, 0);
    // B starts left of A's 120 and the gap of 10, hence -130; the width is 120 + 10 + 80 = 210.
    EXPECT_FLOAT_EQ(b->Transform().anchoredPosition.x, -130);
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.x, 210);
}

TEST_F(CustomLayoutGroupTest, NestedGroupsAndLabelsAreSizedFirst) {
    GameObject* inner = Row("Inner", 0);
    auto* innerGroup = inner->AddComponent<CustomLayoutGroup>();
    GameObject* line = inner->CreateChild("Line");
    line->Transform().SetAnchored({0.5f, 0}, {0, 0}, {1000, 70}, {0.5f, 0});
    innerGroup->Initiate();
    GameObject* label = Row("Label", 10);
    auto* text = label->AddComponent<platform::Text>();
    text->text = "Two lines\nof text";
    text->fontSize = 40;
    group->Initiate();
    // Only the outer group is told to lay out. The inner one starts with no height and must reach
    // 70 before the label is placed, or the label would land at 0.
    group->SetNow();
    EXPECT_FLOAT_EQ(inner->Transform().sizeDelta.y, 70);
    EXPECT_NEAR(label->Transform().sizeDelta.y, text->PreferredHeight(), 0.01);
    EXPECT_GT(label->Transform().sizeDelta.y, 60) << "two lines of a 40-unit font";
    EXPECT_FLOAT_EQ(label->Transform().anchoredPosition.y, 70);
}

TEST_F(CustomLayoutGroupTest, IgnoredChildrenStayWhereTheyAre) {
    GameObject* badge = Row("Badge", 40);
    badge->Transform().anchoredPosition.y = 300;
    GameObject* row = Row("Row", 50);
    // The badge is listed before Initiate() gathers the children; it keeps its place, and its 40
    // is left out of the group's height.
    group->ignoreObjects.emplace_back(badge);
    group->Initiate();
    group->SetNow();
    EXPECT_FLOAT_EQ(badge->Transform().anchoredPosition.y, 300);
    EXPECT_FLOAT_EQ(row->Transform().anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.y, 50);
}

TEST_F(CustomLayoutGroupTest, RowsAddedLaterCountOnlyAfterInitiate) {
    Row("First", 50);
    group->SetNow();
    Row("Second", 30);
    group->SetNow();
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.y, 50);
    // With this set, SetNow() gathers the children itself, and the height becomes 50 + 30 = 80.
    group->needReinitiateEachTime = true;
    group->SetNow();
    EXPECT_FLOAT_EQ(root->Transform().sizeDelta.y, 80);
}

}  // namespace
