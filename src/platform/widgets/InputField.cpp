/*
 * Holds a field's text and the one focus slot that all fields share. Typing and deleting build a
 * new string and hand it to SetText, which applies the limit and raises onValueChanged only on a
 * real change. Update then copies the text to the label and shows the placeholder while the field
 * is empty and unfocused.
 */
#include "platform/widgets/InputField.h"

#include "platform/render/Utf8.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

Weak<InputField>& FocusSlot() {
    static Weak<InputField> focused;
    return focused;
}

// UTF-8 continuation bytes have the bit form 10xxxxxx, so counting the other bytes counts code
// points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (char c : s) n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

// Keeps at most `limit` code points, never splitting one.
std::string CutToCodePoints(const std::string& s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuationByte(s[i])) {
            // Here i is the first byte of the code point beyond the limit, so the cut leaves whole
            // ones.
            if (count == limit) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

}  // namespace

// A field that is disabled or inactive does not count as focused, even while the slot still refers
// to it.
InputField* InputField::Focused() {
    InputField* field = FocusSlot().Get();
    return field != nullptr && field->IsActiveAndEnabled() ? field : nullptr;
}

void InputField::ClearFocus() { FocusSlot().Reset(); }

bool InputField::IsFocused() const { return Focused() == this; }

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = CutToCodePoints(text, static_cast<std::size_t>(characterLimit));
    // Compared after the cut, so text trimmed back to the current value raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Raise(text_);
}

void InputField::OnClick() {
    if (IsInteractable()) FocusSlot() = this;
}

// Malformed bytes and control characters are dropped: whatever the field
// holds can be shown, stored and written out as text.
void InputField::Type(const std::string& utf8) {
    if (!IsInteractable() || !Utf8::IsPlainText(utf8)) return;
    if (characterLimit > 0 && CodePoints(text_) >= static_cast<std::size_t>(characterLimit)) return;
    SetText(text_ + utf8);
}

void InputField::Backspace() {
    if (!IsInteractable() || text_.empty()) return;
    std::string shorter = text_;
    while (!shorter.empty() && IsContinuationByte(shorter.back())) shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    SetText(std::move(shorter));
}

void InputField::Submit() {
    // Focus is cleared before the event, so a handler that focuses a field does not lose that
    // focus here.
    if (IsFocused()) ClearFocus();
    onEndEdit.Raise(text_);
}

void InputField::Update() {
    Selectable::Update();
    if (Text* label = textComponent.Get()) label->text = text_;
    if (Text* hint = placeholder.Get()) hint->gameObject().SetActive(text_.empty() && !IsFocused());
}

void InputField::OnDisable() {
    if (FocusSlot().Get() == this) ClearFocus();
}

}  // namespace platform
