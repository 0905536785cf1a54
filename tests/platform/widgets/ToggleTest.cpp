/*
 * Flips a toggle by taps and by code and checks its state, its check mark and the event it raises.
 * The three are meant to move together, except that the silent setter leaves out the event. SetUp
 * records each raised state, so the tests can also tell that nothing was raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"
#include "support/UiTest.h"

namespace {

using platform::Toggle;

class ToggleTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::GameObject* box = Place(canvas, "Toggle", {10, 10, 60, 60});
        box->AddComponent<platform::Image>();
        toggle = box->AddComponent<Toggle>();
        mark = box->CreateChild("CheckMark");
        // The toggle starts off, so its mark starts hidden to match.
        mark->SetActive(false);
        toggle->checkMark = mark;
        toggle->onValueChanged.AddListener(toggle, [this](bool on) { raised.push_back(on); });
    }

    void Tap() { platform::Input::Tap(CentreOf(&toggle->gameObject())); }

    Toggle* toggle = nullptr;
    platform::GameObject* mark = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleTest, EachTapFlipsItShowsTheMarkAndRaisesTheChange) {
    Tap();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->ActiveSelf());
    Tap();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->ActiveSelf());
    // Each event carries the new state, so the first tap reports true and the second false.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTheSameStateRaisesNothing) {
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // The first call sets the state the toggle already has and the third repeats the second, so
    // just one of the three is a change.
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(ToggleTest, WithoutNotifyChangesStateAndMarkSilently) {
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(raised.empty());
}

TEST_F(ToggleTest, NonInteractableToggleStaysPut) {
    toggle->interactable = false;
    Tap();
    // Called directly, without a tap, so the toggle itself must respect the flag and not leave
    // that to the tap handling.
    toggle->OnClick();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(raised.empty());
}

}  // namespace
