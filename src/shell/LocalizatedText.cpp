/*
 * Writes the text of its key into the label on the same object. Enabling, starting, a new key and
 * a language change all end in the SetText without arguments, which does the lookup.
 */
#include "shell/LocalizatedText.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

void LocalizatedText::OnEnable() {
    // Brings the controller in before SetText, whose lookup throws while no tables are loaded.
    LocalizationController::Instance();
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] { SetText(); }));
    SetText();
}

void LocalizatedText::Start() { SetText(); }

void LocalizatedText::SetText() {
    const std::string text = LocalizationController::GetText(*this);
    if (text.empty()) return;
    if (platform::Text* label = Label()) label->text = text;
}

void LocalizatedText::SetText(const std::string& newKey) {
    key = newKey;
    SetText();
}

void LocalizatedText::SetText(const std::string& newKey, LocalizeType newLocalizeType) {
    // Set before the key, because SetText(newKey) looks the text up at once.
    localizeType = newLocalizeType;
    SetText(newKey);
}

platform::Text* LocalizatedText::Label() {
    if (!_labelSearched) {
        _label = gameObject().GetComponent<platform::Text>();
        // Set after a failed search too, so an object without a label is searched only once.
        _labelSearched = true;
    }
    return _label.Get();
}

platform::RectTransform& LocalizatedText::LabelRect() { return rectTransform(); }
