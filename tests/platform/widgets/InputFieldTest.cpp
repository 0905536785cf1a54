/*
 * Drives a text input field through the static Input calls and checks its text, its focus and the
 * two events it raises. SetUp hooks both events to vectors, so a test compares the whole series of
 * reports and not just the last one. Most tests call Focus first, because typed text reaches the
 * field only after a tap has focused it.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "support/UiTest.h"

namespace {

using platform::Input;
using platform::InputField;
using platform::Text;

class InputFieldTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Place takes x, y, width and height, so the field covers 20..420 by 20..80 and Focus taps
        // its centre at (220, 50).
        platform::GameObject* object = Place(canvas, "Name", {20, 20, 400, 60});
        object->AddComponent<platform::Image>();
        field = object->AddComponent<InputField>();
        label = object->CreateChild("Text")->AddComponent<Text>();
        hint = object->CreateChild("Placeholder")->AddComponent<Text>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener(field,
                                          [this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener(field, [this](const std::string& t) { ended.push_back(t); });
    }

    void Focus() { Input::Tap(CentreOf(&field->gameObject())); }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingReachesOnlyAFocusedField) {
    Input::TextTyped("a");
    EXPECT_EQ(field->text(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    Input::TextTyped("Ив");
    Input::TextTyped("ан");
    EXPECT_EQ(field->text(), "Иван");
    // Each TextTyped call raises one change, however many letters it carries, and the report holds
    // the whole text so far, not the piece just added.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ив", "Иван"}));
}

TEST_F(InputFieldTest, BackspaceRemovesOneWholeCharacter) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Counted in bytes, "€5€" goes from 7 to 4 and "Привет" from 12 to 10, so removing a single
    // byte would leave a broken character behind. The last row checks that Backspace on an empty
    // text is harmless.
    const Case cases[] = {
        {"abc", "ab"},
        {"Привет", "Приве"},            // two-byte letters
        {"€5€", "€5"},                  // three bytes
        {"Coin\xF0\x9F\x92\xB0", "Coin"},  // four bytes: the money bag
        {"я", ""},
        {"", ""},
    };
    Focus();
    for (const Case& c : cases) {
        field->SetText(c.text);
        Input::KeyDown(SDLK_BACKSPACE);
        // The key is let go in every round, so that each case starts with it up. Focus is taken
        // once before the loop and must survive SetText.
        Input::KeyUp(SDLK_BACKSPACE);
        EXPECT_EQ(field->text(), c.expected) << c.text;
    }
}

TEST_F(InputFieldTest, BackspaceInAFocusedFieldIsNotTheBackKey) {
    Focus();
    field->SetText("ab");
    Input::KeyDown(SDLK_BACKSPACE);
    EXPECT_FALSE(Input::BackKeyDown());
    // One press is checked from both sides: the letter is gone, and the same press is not seen as
    // a request to go back.
    EXPECT_EQ(field->text(), "a");
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePointsAndNeverSplitsOne) {
    field->characterLimit = 3;
    // Six letters in twelve bytes are cut to three letters in six bytes. A limit of three bytes
    // would end in the middle of the second letter.
    field->SetText("Привет");
    EXPECT_EQ(field->text(), "При");
    Focus();
    Input::TextTyped("д");
    EXPECT_EQ(field->text(), "При");
    // Backspace leaves "Пр" with one place free, so only the first letter of the next input fits
    // and the result is "Прд".
    Input::KeyDown(SDLK_BACKSPACE);
    Input::TextTyped("дивно");  // a paste that goes past the limit is cut
    EXPECT_EQ(field->text(), "Прд");
}

TEST_F(InputFieldTest, EnterEndsTheEditAndReportsTheText) {
    Focus();
    Input::TextTyped("Олег");
    Input::KeyDown(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Олег"}));
    Input::TextTyped("!");
    EXPECT_EQ(field->text(), "Олег");
}

TEST_F(InputFieldTest, TapElsewhereOrDisablingEndsTheFocus) {
    Focus();
    // This point is well below the field, whose lower edge is at y 80.
    Input::Tap({500, 900});
    EXPECT_EQ(InputField::Focused(), nullptr);

    Focus();
    field->SetEnabled(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // Enabling the field again must not bring back the focus it lost when it was disabled.
    field->SetEnabled(true);
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocusAndNoText) {
    field->interactable = false;
    Focus();
    EXPECT_FALSE(field->IsFocused());
    // Type is called on the field directly, without going through Input, and must still leave the
    // text empty.
    field->Type("x");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, LabelMirrorsTheTextAndThePlaceholderShowsOnlyWhenIdleAndEmpty) {
    // Each check of the label or the placeholder comes after a Frame, so both need to match the
    // field only once a frame has run.
    Frame();
    EXPECT_TRUE(hint->gameObject().ActiveSelf());
    Focus();
    Frame();
    EXPECT_FALSE(hint->gameObject().ActiveSelf()) << "hidden while editing";
    Input::TextTyped("Аня");
    Input::KeyDown(SDLK_RETURN);
    Frame();
    EXPECT_EQ(label->text, "Аня");
    EXPECT_FALSE(hint->gameObject().ActiveSelf());
    // Clearing the text of an unfocused field brings the placeholder back. Both conditions are
    // needed: above it stayed hidden while focused and empty, and again while idle with a text.
    field->SetText("");
    Frame();
    EXPECT_TRUE(hint->gameObject().ActiveSelf());
}

}  // namespace
