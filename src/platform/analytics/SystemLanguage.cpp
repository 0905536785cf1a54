/*
 * Reduces a locale string to its leading language code and looks that up in a fixed table.
 */
#include "platform/analytics/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<const char*, const char*> Names[] = {
    {"en", "English"},  {"ru", "Russian"},    {"uk", "Ukrainian"}, {"be", "Belarusian"},
    {"kk", "Kazakh"},   {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},
    {"it", "Italian"},  {"pt", "Portuguese"}, {"pl", "Polish"},    {"tr", "Turkish"},
    {"nl", "Dutch"},    {"sv", "Swedish"},    {"fi", "Finnish"},   {"cs", "Czech"},
    {"zh", "Chinese"},  {"ja", "Japanese"},   {"ko", "Korean"},    {"ar", "Arabic"},
};

}  // namespace

std::string SystemLanguage::NameOf(const std::string& locale) {
    // "ru_RU.UTF-8" gives "ru", and a list such as "de:en" gives its first entry, "de". Without a
    // separator the whole string is kept, so "C" matches nothing and ends as "Unknown".
    const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
    for (const auto& [known, name] : Names) {
        if (code == known) return name;
    }
    return "Unknown";
}

// The first set of the variables that choose the messages' language.
std::string SystemLanguage::EnglishName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides, even if its
        // language is not in the table.
        if (value != nullptr && *value != '\0') return NameOf(value);
    }
    return "Unknown";
}

}  // namespace platform
