/*
 * Checks how Input turns pointer and key events into clicks and per-frame key state. The pointer
 * tests lay out buttons on canvases, tap at a position and compare the list of clicked names,
 * which shows both who was hit and in what order. The key tests feed key events and read the state
 * before and after EndFrame, which closes the frame. Input is used through static calls, so its
 * state is shared and has to be reset between key tests.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UiSystem.h"
#include "support/UiTest.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Input;
using platform::Rect;

// Buttons that note their name in a shared list when clicked.
class InputPointerTest : public testsupport::UiTest {
protected:
    Button* AddButton(GameObject* parent, const char* name, Rect rect) {
        GameObject* object = Place(parent, name, rect);
        object->AddComponent<platform::Image>();
        auto* button = object->AddComponent<Button>();
        // Captures the name as a bare pointer, so it has to stay valid for as long as the button
        // can be clicked. The string literals passed by the tests do.
        button->onClick.AddListener(button, [this, name] { clicked.push_back(name); });
        return button;
    }

    std::vector<std::string> clicked;
};

TEST_F(InputPointerTest, TapGoesToTheTopmostElementOnly) {
    AddButton(canvas, "Back", {0, 0, 300, 300});
    AddButton(canvas, "Front", {100, 100, 300, 300});  // later sibling: drawn above
    // This point lies in both buttons, so the upper one takes it. The next lies only in "Back",
    // which shows that it can be clicked where it is uncovered.
    Input::Tap({200, 200});
    Input::Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(InputPointerTest, ChildIsAboveItsParent) {
    Button* parent = AddButton(canvas, "Parent", {0, 0, 300, 300});
    AddButton(&parent->gameObject(), "Child", {10, 10, 50, 50});
    Input::Tap({30, 30});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Child"}));
}

TEST_F(InputPointerTest, HigherSortingOrderCanvasIsAboveWhateverItsSceneOrder) {
    GameObject* popup = canvas->GetScene()->CreateRoot("Popup");
    // At -1 the popup lies below the other canvas although it was created later. Raising the order
    // to 1 puts it on top without touching the scene.
    popup->AddComponent<platform::Canvas>()->sortingOrder = -1;
    AddButton(popup, "Popup", {0, 0, 100, 100});
    AddButton(canvas, "Screen", {0, 0, 100, 100});
    Input::Tap({50, 50});
    popup->GetComponent<platform::Canvas>()->sortingOrder = 1;
    Input::Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Screen", "Popup"}));
}

TEST_F(InputPointerTest, NonInteractableTopElementSwallowsTheTap) {
    AddButton(canvas, "Below", {0, 0, 300, 300});
    // The disabled button is still what the pointer hits, so the tap ends there and does not fall
    // through to "Below".
    AddButton(canvas, "Disabled", {0, 0, 100, 100})->interactable = false;
    Input::Tap({50, 50});
    EXPECT_TRUE(clicked.empty());
}

TEST_F(InputPointerTest, PlainPictureOnTopBlocksTheTapUnlessItIsNoTarget) {
    AddButton(canvas, "Below", {0, 0, 300, 300});
    // This picture is a sibling of the button, not its child, so the tap it takes has no button to
    // go to. With raycastTarget off the pointer passes through it.
    auto* cover = Place(canvas, "Cover", {0, 0, 100, 100})->AddComponent<platform::Image>();
    Input::Tap({50, 50});
    EXPECT_TRUE(clicked.empty());
    cover->raycastTarget = false;
    Input::Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Below"}));
}

TEST_F(InputPointerTest, PictureInsideAButtonTapsTheButton) {
    Button* button = AddButton(canvas, "Button", {0, 0, 300, 100});
    // The icon is hit first but has no button of its own, so the click goes to the button it sits
    // in.
    Place(&button->gameObject(), "Icon", {10, 10, 50, 50})->AddComponent<platform::Image>();
    Input::Tap({30, 30});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button"}));
}

TEST_F(InputPointerTest, HiddenElementsTakeNoTaps) {
    Button* below = AddButton(canvas, "Below", {0, 0, 300, 300});
    Button* inactive = AddButton(canvas, "Inactive", {0, 0, 100, 100});
    inactive->gameObject().SetActive(false);
    Input::Tap({50, 50});
    // With both buttons hidden the second tap reaches neither, so the list keeps its single entry
    // from the first.
    below->gameObject().SetActive(false);
    Input::Tap({50, 50});
    EXPECT_EQ(clicked, (std::vector<std::string>{"Below"}));
}

TEST_F(InputPointerTest, PressAndReleaseMustBothBeOnTheElement) {
    AddButton(canvas, "A", {0, 0, 100, 100});
    AddButton(canvas, "B", {200, 0, 100, 100});
    // Pressed on A and released on B: neither is clicked. The second press moves by 2 units but
    // stays on B, so it still counts as a click.
    Input::PointerDown({50, 50});
    Input::PointerUp({250, 50});
    Input::PointerDown({250, 50});
    Input::PointerMove({252, 52});
    Input::PointerUp({252, 52});
    EXPECT_EQ(clicked, (std::vector<std::string>{"B"}));
}

class InputKeyTest : public testing::Test {
protected:
    // Reset on both sides, so that a key left held by another test cannot leak in and none leaks
    // out.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputKeyTest, EscBackspaceAndTheAndroidBackKeyAreAllTheBackKey) {
    struct Case {
        const char* name;
        int key;
        bool back;
    };
    const Case cases[] = {
        {"Esc", SDLK_ESCAPE, true},
        {"Backspace", SDLK_BACKSPACE, true},
        {"Android back", SDLK_AC_BACK, true},
        {"Enter", SDLK_RETURN, false},
        {"Space", SDLK_SPACE, false},
    };
    for (const Case& c : cases) {
        Input::KeyDown(c.key);
        EXPECT_EQ(Input::BackKeyDown(), c.back) << c.name;
        // Released before the frame ends, so no key is still held when the next case starts.
        Input::KeyUp(c.key);
        Input::EndFrame();
        EXPECT_FALSE(Input::BackKeyDown()) << c.name << " lasts one frame";
    }
}

TEST_F(InputKeyTest, KeyIsDownInItsFrameAndHeldUntilReleased) {
    Input::KeyDown(SDLK_a);
    EXPECT_TRUE(Input::GetKeyDown(SDLK_a));
    EXPECT_TRUE(Input::GetKey(SDLK_a));
    EXPECT_FALSE(Input::GetKeyDown(SDLK_b));

    // Ending the frame clears the "just pressed" state but not the held state, which lasts until
    // KeyUp.
    Input::EndFrame();
    EXPECT_FALSE(Input::GetKeyDown(SDLK_a));
    EXPECT_TRUE(Input::GetKey(SDLK_a));

    Input::KeyUp(SDLK_a);
    EXPECT_FALSE(Input::GetKey(SDLK_a));
}

TEST_F(InputKeyTest, PressedAndReleasedInOneFrameStillReadsAsDown) {
    // Both events arrive before anyone reads the state. The press has to be remembered until the
    // frame ends, or a quick tap on a key would be lost.
    Input::KeyDown(SDLK_SPACE);
    Input::KeyUp(SDLK_SPACE);
    EXPECT_TRUE(Input::GetKeyDown(SDLK_SPACE));
    EXPECT_FALSE(Input::GetKey(SDLK_SPACE));
}

TEST_F(InputKeyTest, PressBackActsAsTheDeviceKeyForOneFrame) {
    // Needs no matching release: ending the frame is enough to clear it.
    Input::PressBack();
    EXPECT_TRUE(Input::BackKeyDown());
    Input::EndFrame();
    EXPECT_FALSE(Input::BackKeyDown());
}

}  // namespace
