/*
 * Runs short scripts through HeadlessDriver on a small list and reads back the exit code, the
 * printed text, the clicks and how far the list moved. Each Run makes a new driver, but the scene,
 * the click count and the output last for the whole test, so a second script starts from the
 * offset the first one left.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/app/HeadlessDriver.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "support/UiTest.h"

namespace {

using platform::HeadlessDriver;

// A 400-unit viewport over 1000 units of content with a button at the top:
// scripts move the list by its path or by dragging what is in it.
class HeadlessDriverScrollTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::GameObject* viewport = Place(canvas, "List", {0, 100, 540, 400});
        viewport->AddComponent<platform::Image>();
        viewport->AddComponent<platform::Mask>();
        auto* scroll = viewport->AddComponent<platform::ScrollRect>();
        content = Place(viewport, "Content", {0, 0, 540, 1000});
        scroll->content = content;
        platform::GameObject* row = Place(content, "Row", {0, 0, 540, 100});
        row->AddComponent<platform::Image>();
        auto* button = row->AddComponent<platform::Button>();
        button->onClick.AddListener(button, [this] { ++clicks; });
        Frame();
    }

    // Returns the driver's exit code, 0 for a script that ran through and 2 for a bad line. The
    // name "test" is what error messages put before the line number.
    int Run(const std::string& script) {
        HeadlessDriver::Hooks hooks;
        hooks.screenshot = [](const std::string&) { return true; };
        hooks.open = [](const std::string&, int) { return true; };
        HeadlessDriver driver(hooks, out);
        std::istringstream in(script);
        return driver.Run(in, "test");
    }

    float Offset() const { return content->Transform().anchoredPosition.y; }

    platform::GameObject* content = nullptr;
    int clicks = 0;
    std::ostringstream out;
};

TEST_F(HeadlessDriverScrollTest, ScrollMovesTheListHoldingThePathAndStopsAtItsEnd) {
    // The path names a row inside the list; the driver has to find the scroll area above it.
    ASSERT_EQ(Run("scroll #Canvas/List/Content/Row 250\n"), 0) << out.str();
    EXPECT_FLOAT_EQ(Offset(), -250);
    ASSERT_EQ(Run("scroll #Canvas/List 5000\n"), 0) << out.str();
    // Adding 5000 to the 250 would give -5250, but the content is only 1000 - 400 = 600 units
    // longer than the viewport.
    EXPECT_FLOAT_EQ(Offset(), -600);
}

TEST_F(HeadlessDriverScrollTest, DraggingARowScrollsInsteadOfTapping) {
    ASSERT_EQ(Run("drag #Canvas/List/Content/Row 0 -150\n"), 0) << out.str();
    EXPECT_LT(Offset(), -100);
    EXPECT_EQ(clicks, 0);
}

TEST_F(HeadlessDriverScrollTest, BadLinesEndTheScriptNamingTheLine) {
    // Missing numbers, paths that lead nowhere, an object with no list around it, and numbers that
    // are too large or not finite.
    const char* lines[] = {
        "scroll #Canvas/List\n",         "scroll #Canvas/Nothing 10\n", "scroll #Canvas 10\n",
        "scroll #Canvas/List 1e300\n",   "scroll #Canvas/List nan\n",   "drag #Canvas/List 0\n",
        "drag #Canvas/List 0 1e9\n",     "drag #Canvas/Nothing 0 10\n",
    };
    for (const char* line : lines) {
        // Without this the message of an earlier line would satisfy the search below.
        out.str("");
        EXPECT_EQ(Run(line), 2) << line;
        EXPECT_NE(out.str().find("test:1"), std::string::npos) << out.str();
    }
    EXPECT_FLOAT_EQ(Offset(), 0);
}

}  // namespace
