/*
 * Turns a JSON settings file into a ServicesConfig and checks each value's form before storing it.
 * Read parses the file, walks the table of text sections and then the mediation section; a value
 * that is absent or malformed leaves its member as it was and adds a line to a problem list.
 * Mediation and file-level problems share one list, while the four table sections each have their
 * own. Current keeps one result for the process: it reads the default path on first use and logs
 * what was wrong, unless Use has already put a config in place.
 */
#include "platform/services/ServicesConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/analytics/HttpPoster.h"
#include "platform/data/DataFile.h"
#include "platform/data/JsonText.h"
#include "platform/log/DebugLog.h"

namespace platform {
namespace {

using Json = JsonText::Json;

// Far more than the few settings there are.
constexpr std::size_t MaxSettingsBytes = 64 * 1024;

// The settings file as JSON; what is wrong with it goes to the problems.
std::optional<Json> ReadRoot(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is reported like
    // an absent file.
    if (!std::filesystem::exists(file, ec)) {
        problems.push_back("no settings file " + file.string());
        return std::nullopt;
    }
    try {
        return JsonText::Parse(DataFile::ReadBytes(file, MaxSettingsBytes));
    } catch (const DataError& e) {
        problems.push_back(e.what());
    } catch (const JsonText::Error& e) {
        // Parse is given only bytes and cannot know the file, so its message gets the path put in
        // front here.
        problems.push_back(file.string() + " " + e.what());
    }
    return std::nullopt;
}

// The slot behind Current, Use and Reset. As a function-local static it is built on the first
// call, so it does not depend on the initialization order of other globals.
std::optional<ServicesConfig>& Loaded() {
    static std::optional<ServicesConfig> config;
    return config;
}

// An unset variable and an empty one both come back as an empty string, so callers need a single
// test.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The result points into the section, so it is valid only while that JSON value lives; null means
// the name is absent.
const Json* Member(const Json& section, const char* name) {
    auto it = section.find(name);
    return it == section.end() ? nullptr : &*it;
}

// Both ways of failing leave the target untouched. The problem gives the setting's name and
// expected form but not the rejected value.
void ReadString(const Json& section, const char* name, bool (*isWellFormed)(const std::string&),
                const char* form, std::string& into, std::vector<std::string>& problems) {
    const Json* value = Member(section, name);
    if (value == nullptr) {
        problems.push_back(std::string("mediation.") + name + " is missing");
    } else if (!value->is_string() || !isWellFormed(value->get<std::string>())) {
        problems.push_back(std::string("mediation.") + name + " is not " + form);
    } else {
        into = value->get<std::string>();
    }
}

// Like ReadString, but with an inclusive range and optional presence: an absent setting that is
// not required keeps its old value silently, while a present one out of range is a problem either
// way.
void ReadNumber(const Json& section, const char* name, double min, double max, bool required,
                double& into, std::vector<std::string>& problems) {
    const Json* value = Member(section, name);
    if (value == nullptr) {
        if (required) problems.push_back(std::string("mediation.") + name + " is missing");
        return;
    }
    // The type test has to come first, since the reads as double that follow are meant only for
    // numbers.
    const bool inRange = value->is_number() && std::isfinite(value->get<double>()) &&
                         value->get<double>() >= min && value->get<double>() <= max;
    if (!inRange) {
        // std::to_string prints six decimals, so videoSeconds at 0.05 gives
        // "mediation.videoSeconds is not a number from 0.100000 to 3600.000000".
        problems.push_back(std::string("mediation.") + name + " is not a number from " +
                           std::to_string(min) + " to " + std::to_string(max));
        return;
    }
    into = value->get<double>();
}

void ReadMediation(const Json& section, ServicesConfig& config) {
    auto& problems = config.problems;
    ReadString(section, "sdkKey", &ServicesConfig::IsSdkKey,
               "86 letters, digits, '_' or '-'", config.sdkKey, problems);
    ReadString(section, "rewardedAdUnitId", &ServicesConfig::IsAdUnitId,
               "16 lower-case hexadecimal digits", config.rewardedAdUnitId, problems);
    constexpr double Hour = 3600;
    ReadNumber(section, "loadDelaySeconds", 0, Hour, true, config.loadDelaySeconds, problems);
    ReadNumber(section, "failureRate", 0, 1, true, config.failureRate, problems);
    ReadNumber(section, "videoSeconds", 0.1, Hour, false, config.videoSeconds, problems);
}

// A text setting outside the mediation section: where it stands, its form
// and the member it fills. A malformed one is a problem named without its
// value, since it may be a key.
struct TextSetting {
    const char* member;
    bool (*isWellFormed)(const std::string&);
    // Completes the sentence "section.member is not ...", so it is worded as a noun phrase and
    // must agree with the check beside it.
    const char* form;
    // A pointer to a data member, which lets the constant tables name a target before any config
    // object exists.
    std::string ServicesConfig::*into;
};

// An optional section of such settings and the list its problems go to. A
// section that holds all, once present, must hold every one of them.
struct TextSection {
    const char* name;
    // Only a view: the settings arrays must outlive it, which the namespace-scope tables below do.
    std::span<const TextSetting> settings;
    bool holdsAll;
    std::vector<std::string> ServicesConfig::*problems;
};

constexpr TextSetting StoreSettings[] = {
    {"pageUrl", &ServicesConfig::IsStoreUrl, "an https:// or market:// address", &ServicesConfig::storePageUrl}};
constexpr TextSetting DebugSettings[] = {
    {"unlockCode", &ServicesConfig::IsUnlockCode, "10 digits, each 1, 2 or 3", &ServicesConfig::debugUnlockCode}};
constexpr TextSetting PromoSettings[] = {
    {"androidId", &ServicesConfig::IsAndroidId, "a package name", &ServicesConfig::promoAndroidId},
    {"iosId", &ServicesConfig::IsIosId, "a number of up to 12 digits", &ServicesConfig::promoIosId}};
constexpr TextSetting AnalyticsSettings[] = {
    {"collectorUrl", &HttpPoster::IsAllowedUrl, "an https:// address", &ServicesConfig::collectorUrl},
    {"collectorKey", &ServicesConfig::IsCollectorKey, "up to 256 printable characters",
     &ServicesConfig::collectorKey},
    {"appsFlyerDevKey", &ServicesConfig::IsDevKey, "22 letters or digits", &ServicesConfig::attributionDevKey},
    {"appsFlyerAppId", &ServicesConfig::IsAppId, "10 digits", &ServicesConfig::attributionAppId}};

// A new text section needs its settings table and a row here; both Read and the warnings in
// Current loop over this table.
constexpr TextSection TextSections[] = {
    {"store", StoreSettings, true, &ServicesConfig::storeProblems},
    {"debug", DebugSettings, true, &ServicesConfig::debugProblems},
    {"promo", PromoSettings, false, &ServicesConfig::promoProblems},
    {"analytics", AnalyticsSettings, false, &ServicesConfig::analyticsProblems}};

void ReadSection(const Json& root, const TextSection& what, ServicesConfig& config) {
    const Json* section = Member(root, what.name);
    if (section == nullptr) return;
    // Member access binds tighter than .*, so this reads as config.*(what.problems).
    auto& problems = config.*what.problems;
    if (!section->is_object() && !what.holdsAll) {
        problems.push_back(std::string("the \"") + what.name + "\" section is not an object");
        return;
    }
    for (const TextSetting& setting : what.settings) {
        const std::string name = std::string(what.name) + "." + setting.member;
        // A section that holds all but is not an object gets this far and yields null for each
        // setting. With "store": 5 the report is therefore "store.pageUrl is missing", whereas
        // "promo": 5 was answered above with one problem for the whole section.
        const Json* value = section->is_object() ? Member(*section, setting.member) : nullptr;
        if (value == nullptr) {
            if (what.holdsAll) problems.push_back(name + " is missing");
        } else if (!value->is_string() || !setting.isWellFormed(value->get<std::string>())) {
            problems.push_back(name + " is not " + setting.form);
        } else {
            config.*setting.into = value->get<std::string>();
        }
    }
}

}  // namespace

ServicesConfig ServicesConfig::Read(const std::filesystem::path& file) {
    ServicesConfig config;
    const std::optional<Json> root = ReadRoot(file, config.problems);
    if (!root) return config;
    if (!root->is_object()) {
        config.problems.push_back(file.string() + " is not a JSON object");
        return config;
    }
    // These come before the mediation section because its absence returns early; the text settings
    // are filled in by then.
    for (const TextSection& section : TextSections) ReadSection(*root, section, config);
    const Json* mediation = Member(*root, "mediation");
    if (mediation == nullptr || !mediation->is_object()) {
        config.problems.push_back("the \"mediation\" section is missing");
        return config;
    }
    ReadMediation(*mediation, config);
    return config;
}

std::filesystem::path ServicesConfig::DefaultPath() {
    // The variable names the file itself and wins over the rest. Otherwise the XDG rule applies:
    // XDG_CONFIG_HOME, or .config under HOME when that is empty.
    if (std::string chosen = Env("COINSPIRE_SERVICES"); !chosen.empty()) return chosen;
    std::filesystem::path base = Env("XDG_CONFIG_HOME");
    if (base.empty()) base = std::filesystem::path(Env("HOME")) / ".config";
    return base / "coinspire" / "services.json";
}

// A failed read is stored too, so the file is not tried again and each problem is logged once
// until Reset. The returned reference points into the slot and must not be kept across Reset,
// which destroys the value.
const ServicesConfig& ServicesConfig::Current() {
    if (!Loaded()) {
        const std::filesystem::path path = DefaultPath();
        Loaded() = Read(path);
        const auto warn = [&path](const std::vector<std::string>& problems) {
            for (const std::string& problem : problems) {
                DebugLog::Warning("Services settings (" + path.string() + "): " + problem);
            }
        };
        warn(Loaded()->problems);
        // Unary * binds tighter than .*, so the config is taken out of the optional first and the
        // section's list is then picked from it.
        for (const TextSection& section : TextSections) warn(*Loaded().*section.problems);
    }
    return *Loaded();
}

// Fills the slot, so Current returns this config without reading a file or logging its problems.
void ServicesConfig::Use(ServicesConfig config) { Loaded() = std::move(config); }

void ServicesConfig::Reset() { Loaded().reset(); }

// The explicit ranges accept ASCII only and do not vary with the locale, unlike std::isalnum. The
// expected length is also spelled out in the message in ReadMediation, so the two must change
// together.
bool ServicesConfig::IsSdkKey(const std::string& text) {
    return text.size() == SdkKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
           });
}

// Upper-case hexadecimal digits are refused, not converted.
bool ServicesConfig::IsAdUnitId(const std::string& text) {
    return text.size() == AdUnitIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool ServicesConfig::IsUnlockCode(const std::string& text) {
    return text.size() == UnlockCodeLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '3'; });
}

bool ServicesConfig::IsDevKey(const std::string& text) {
    return text.size() == DevKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool ServicesConfig::IsAppId(const std::string& text) {
    return text.size() == AppIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// It goes into a header line: no spaces, quotes or line breaks.
bool ServicesConfig::IsCollectorKey(const std::string& text) {
    // Bytes from 128 up fail whether char is signed or not: as negative values they miss the lower
    // bound, as positive ones the upper. What passes is 33 to 126 without the quote.
    return !text.empty() && text.size() <= MaxCollectorKeyLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127 && c != '"'; });
}

bool ServicesConfig::IsStoreUrl(const std::string& text) {
    // rfind with position 0 can match only at the start, which makes it a prefix test; it is
    // case-sensitive.
    const bool known = text.rfind("https://", 0) == 0 || text.rfind("market://", 0) == 0;
    if (!known || text.size() > MaxUrlLength || text.find("://") + 3 >= text.size()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c > ' ' && c < 127 && c != '"' && c != '\\' && c != '<' && c != '>' && c != '`';
    });
}

// Accepts at least two dot-separated parts, each starting with a letter and going on with letters,
// digits or underscores.
bool ServicesConfig::IsAndroidId(const std::string& text) {
    constexpr std::size_t MaxLength = 150;
    if (text.empty() || text.size() > MaxLength || text.find('.') == std::string::npos) return false;
    // True while the next character would begin a part. "com.a1" passes, as the digit comes after
    // a letter; "com.1a" fails at the digit and "com..a" at the second dot.
    bool partStart = true;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
        } else if (partStart ? !letter : !(letter || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        } else {
            partStart = false;
        }
    }
    // Still at a part's start here means the text ended in a dot, as in "com.".
    return !partStart;
}

// The id stays text and is not converted, so leading zeros are accepted and kept.
bool ServicesConfig::IsIosId(const std::string& text) {
    constexpr std::size_t MaxDigits = 12;
    return !text.empty() && text.size() <= MaxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace platform
