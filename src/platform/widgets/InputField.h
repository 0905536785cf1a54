#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"

namespace platform {

// A one-line text entry. A tap focuses it; typed text goes to the focused
// field; Enter ends the edit.
class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Weak<Text> textComponent;
    Weak<Text> placeholder;
    int characterLimit = 0;  // code points; 0 = no limit

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    void OnClick() override;
    void Type(const std::string& utf8);
    void Backspace();
    void Submit();

    bool IsFocused() const;
    static InputField* Focused();
    static void ClearFocus();

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string text_;
};

}  // namespace platform
