/*
 * Reads the settings shared by all reminders from a JSON file into one constant object. The static
 * accessors go through Get, which calls Read on first use, so a file edited later in the run does
 * not change them. Read fetches each entry with Text and turns the importance name into its enum
 * value with ImportanceOf.
 */
#include "services/push/PushNotificationConfig.h"

#include <array>
#include <utility>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "services/ServiceText.h"

using platform::DataFile;

namespace {

std::string Text(const DataFile::Json& root, const char* member, const std::filesystem::path& file) {
    return ServiceText::Read(root, member, file, "reminders");
}

// The match is exact, case included: "High" gives Importance::High, while "high" matches nothing
// and ends in the DataError.
PushNotificationConfig::Importance ImportanceOf(const std::string& name, const std::filesystem::path& file) {
    using I = PushNotificationConfig::Importance;
    constexpr std::array<std::pair<const char*, I>, 4> Names{
        {{"None", I::None}, {"Low", I::Low}, {"Default", I::Default}, {"High", I::High}}};
    for (const auto& [known, importance] : Names) {
        if (name == known) return importance;
    }
    throw platform::DataError(file, "reminders", "\"channelImportance\" needs None, Low, Default or High");
}

}  // namespace

PushNotificationConfig PushNotificationConfig::Read() {
    const auto file = DataFile::PathOf("services/push_notifications.json");
    const DataFile::Json root = DataFile::Read(file);
    PushNotificationConfig config;
    config._gameTitle = Text(root, "gameTitle", file);
    config._channelId = Text(root, "channelId", file);
    config._channelName = Text(root, "channelName", file);
    config._channelDescription = Text(root, "channelDescription", file);
    config._channelImportance = ImportanceOf(Text(root, "channelImportance", file), file);
    return config;
}

const PushNotificationConfig& PushNotificationConfig::Get() {
    // Initialised once, even when several threads arrive together. If Read throws, nothing is kept
    // and the next call reads the file again.
    static const PushNotificationConfig config = Read();
    return config;
}
