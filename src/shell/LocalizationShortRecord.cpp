/*
 * Looks the language up on each call, so the text follows a language change.
 */
#include "shell/LocalizationShortRecord.h"

#include "shell/LocalizationController.h"

const std::string& LocalizationShortRecord::GetText() const {
    return GetText(LocalizationController::CurrentLanguage());
}
