#include "persistence/StoreNoticeLabel.h"

#include "persistence/StoreNoticeText.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

void StoreNoticeLabel::OnEnable() {
    LocalizationController::Instance();
    KeepWhileEnabled(LocalizationController::LanguageChanged, &StoreNoticeLabel::SetText);
    SetText();
}

// Again at the start: the language is known only once the scene's
// localization has woken.
void StoreNoticeLabel::Start() { SetText(); }

void StoreNoticeLabel::SetText() {
    if (platform::Text* label = gameObject().GetComponent<platform::Text>()) {
        label->text = StoreNoticeText::For(notice);
    }
}
