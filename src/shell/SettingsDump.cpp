/*
 * Adds a section on the player's settings to the state dump. Register passes the function and not
 * a result, so the values are read when it is called.
 */
#include "shell/SettingsDump.h"

#include "platform/app/StateDump.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

namespace {

nlohmann::ordered_json SettingsSection() {
    // Without this the getters would report stored values as if a Settings were live.
    if (Settings::Instance() == nullptr) return nullptr;
    return nlohmann::ordered_json{
        {"sound", Settings::IsSoundOn()},
        {"music", Settings::IsMusicOn()},
        {"notification", Settings::IsNotificationOn()},
        {"analytics", Settings::IsAnalyticsOn()},
        {"language", LocalizationController::CurrentLanguage() == Language::ru ? "ru" : "en"},
        {"open", Settings::isActive()},
    };
}

}  // namespace

void SettingsDump::Register() { platform::StateDump::AddSection("settings", &SettingsSection); }
