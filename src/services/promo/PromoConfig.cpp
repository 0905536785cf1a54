/*
 * Reads the promotion's data file into one PromoConfig, checking each value on the way, and keeps
 * the result for the run. Get calls Read on first use and afterwards returns the kept object. Use
 * puts another config in its place and Reset empties it, so the next Get reads the file again. Any
 * value that fails its check throws, and no half-read config is kept.
 */
#include "services/promo/PromoConfig.h"

#include <optional>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"
#include "platform/services/ServicesConfig.h"
#include "services/ServiceText.h"

using platform::DataFile;
using platform::ServicesConfig;
using Json = DataFile::Json;

namespace {

// A function-local static is made on first use, so it does not depend on the initialization order
// of other sources. Empty means not loaded yet.
std::optional<PromoConfig>& Loaded() {
    static std::optional<PromoConfig> config;
    return config;
}

// The caller passes the format check, so both store identifiers share the same reading and the
// same error text.
std::string Id(const Json& game, const char* member, bool (*isWellFormed)(const std::string&),
               const std::filesystem::path& file) {
    std::string id = DataFile::Get<std::string>(game, member, file, "game");
    if (!isWellFormed(id)) throw platform::DataError(file, "game", std::string("\"") + member + "\" is malformed");
    return id;
}

PromoConfig::Texts ReadTexts(const Json& texts, const char* language, const std::filesystem::path& file) {
    const Json entry = DataFile::Get<Json>(texts, language, file, "texts");
    // The path that errors report, for example texts.ru, so a bad text can be traced to its
    // language.
    const std::string name = std::string("texts.") + language;
    PromoConfig::Texts t;
    t.title = ServiceText::Read(entry, "title", file, name);
    t.before = ServiceText::Read(entry, "before", file, name);
    t.after = ServiceText::Read(entry, "after", file, name);
    t.button = ServiceText::Read(entry, "button", file, name);
    t.close = ServiceText::Read(entry, "close", file, name);
    const auto list = DataFile::Get<std::array<Json, PromoConfig::NotificationCount>>(entry, "notifications", file, name);
    for (int i = 0; i < PromoConfig::NotificationCount; ++i) {
        // ServiceText::Read takes an object and a member name, but the list holds bare values.
        // Each is wrapped as an object with the single member text, so notifications get the same
        // length and character checks as the other texts.
        t.notifications[i] = ServiceText::Read(Json{{"text", list[i]}}, "text", file, name + ".notifications");
    }
    return t;
}

}  // namespace

// Leaves the kept config untouched, so it can be called to check the file by itself.
PromoConfig PromoConfig::Read() {
    const auto file = DataFile::PathOf("services/promo.json");
    const Json root = DataFile::Read(file);
    const platform::DataSections sections(root, file, "promo");
    const Json game = DataFile::Get<Json>(root, "game", file, "promo");
    PromoConfig c;
    c.name = ServiceText::Read(game, "name", file, "game");
    c.androidId = Id(game, "androidId", &ServicesConfig::IsAndroidId, file);
    c.iosId = Id(game, "iosId", &ServicesConfig::IsIosId, file);
    // Zero is allowed, and so is MaxReward itself if the range includes its ends.
    c.reward = DataFile::GetInRange<int>(game, "reward", 0, MaxReward, file, "game");
    c.logo = sections.Picture("game", "logo");
    const Json badge = DataFile::Get<Json>(root, "badge", file, "promo");
    c.rewardText = ServiceText::Read(badge, "rewardText", file, "badge");
    c.collectedRewardText = ServiceText::Read(badge, "collectedRewardText", file, "badge");
    const Json texts = DataFile::Get<Json>(root, "texts", file, "promo");
    c.ru = ReadTexts(texts, "ru", file);
    c.en = ReadTexts(texts, "en", file);
    return c;
}

const PromoConfig& PromoConfig::Get() {
    // If Read throws, nothing is assigned, so the next call tries the file again.
    if (!Loaded()) Loaded() = Read();
    return *Loaded();
}

void PromoConfig::Use(PromoConfig config) { Loaded() = std::move(config); }

// Destroys the kept object, so a reference obtained from Get must not be used after this.
void PromoConfig::Reset() { Loaded().reset(); }
