/*
 * Checks when a button reports a click and which colour its graphic shows. Pointer input goes
 * through the shared Input functions to a button laid out on the test canvas, and a listener
 * counts the clicks. A click needs press and release on the button, which must still be
 * interactable at the release. The graphic's tint is read after a frame has run.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "support/UiTest.h"

namespace {

using platform::Button;
using platform::Image;
using platform::Input;

class ButtonTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        // The base set-up must run first, since the button is placed on its canvas.
        UiTest::SetUp();
        platform::GameObject* object = Place(canvas, "Button", {100, 100, 200, 80});
        image = object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        button->targetGraphic = image;
        button->onClick.AddListener(button, [this] { ++clicks; });
    }

    void Tap() { Input::Tap(CentreOf(&button->gameObject())); }

    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TapClicksOnce) {
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NothingButAnInteractableEnabledActiveButtonClicks) {
    struct Case {
        const char* name;
        void (*makeIdle)(Button&);
    };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Both switches are set back on each turn, so a case tests its own reason and not one left
        // by the case before.
        button->interactable = true;
        button->SetEnabled(true);
        c.makeIdle(*button);
        Tap();
        // A direct call has to obey the same conditions as a tap, so blocking pointer input alone
        // would not be enough.
        button->OnClick();
        EXPECT_EQ(clicks, 0) << c.name;
    }
}

TEST_F(ButtonTest, ReleasingOffTheButtonDoesNotClick) {
    Input::PointerDown(CentreOf(&button->gameObject()));
    // The button covers x 100 to 300 and y 100 to 180, so this point lies well outside it.
    Input::PointerUp({5, 5});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, LosingInteractableDuringThePressCancelsTheClick) {
    Input::PointerDown(CentreOf(&button->gameObject()));
    button->interactable = false;
    Input::PointerUp(CentreOf(&button->gameObject()));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TargetGraphicShowsPressedAndDisabledStates) {
    Frame();
    EXPECT_EQ(image->tint, button->normalColor);

    Input::PointerDown(CentreOf(&button->gameObject()));
    // The tint is checked after a frame, not straight after the input, here and in the steps
    // below.
    Frame();
    EXPECT_EQ(image->tint, button->pressedColor);

    Input::PointerUp(CentreOf(&button->gameObject()));
    Frame();
    EXPECT_EQ(image->tint, button->normalColor);

    button->interactable = false;
    Frame();
    EXPECT_EQ(image->tint, button->disabledColor);
}

}  // namespace
