/*
 * Shows one of two objects by language, on enabling and again at each language change. The direct
 * call sets the state when no change has happened yet; an unset object is skipped.
 */
#include "shell/LocalizationSwitchObject.h"

#include "platform/scene/GameObject.h"
#include "shell/LocalizationController.h"

void LocalizationSwitchObject::OnEnable() {
    KeepWhileEnabled(LocalizationController::LanguageChanged, &LocalizationSwitchObject::Check);
    Check();
}

void LocalizationSwitchObject::Check() {
    const bool english = LocalizationController::CurrentLanguage() == Language::en;
    if (platform::GameObject* en = EnGO.Get()) en->SetActive(english);
    if (platform::GameObject* ru = RuGO.Get()) ru->SetActive(!english);
}
