// A built list scrolls wherever the pointer is over it, rows or gaps.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "scenes/UiBuilder.h"
#include "support/UiTest.h"

namespace {

using platform::Input;

class UiBuilderScrollListTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::GameObject* area = Place(canvas, "Area", {0, 100, 540, 400});
        content = UiBuilder::ScrollList(area, "List");
        content->Transform().sizeDelta.y = 1000;
        // Rows with gaps between them, as the game's lists are stacked.
        for (int i = 0; i < 5; ++i) {
            Place(content, "Row", {0, 200.0f * static_cast<float>(i), 540, 150})->AddComponent<platform::Image>();
        }
        scroll = content->Parent()->GetComponent<platform::ScrollRect>();
        Frame();
    }

    float Offset() const { return content->Transform().anchoredPosition.y; }

    platform::GameObject* content = nullptr;
    platform::ScrollRect* scroll = nullptr;
};

TEST_F(UiBuilderScrollListTest, TheWheelOverAGapBetweenRowsScrollsTheList) {
    Input::Wheel({270, 275}, 1);  // between the first two rows
    for (int i = 0; i < 120 && scroll->Gliding(); ++i) Frame();
    EXPECT_FLOAT_EQ(Offset(), -Input::WheelStep);
}

TEST_F(UiBuilderScrollListTest, ADragFromAGapScrollsTheList) {
    Input::PointerDown({270, 275});
    Input::PointerMove({270, 255});
    Input::PointerMove({270, 215});
    Input::PointerUp({270, 215});
    EXPECT_FLOAT_EQ(Offset(), -60);
}

}  // namespace
