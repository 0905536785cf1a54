#pragma once

#include <string>

namespace platform {

// The device's language as its English name ("Russian"), read from the
// locale settings of the environment; "Unknown" for anything else.
class SystemLanguage {
public:
    static std::string EnglishName();
    // "ru_RU.UTF-8", "en", "C" ... as the locale variables hold them.
    static std::string NameOf(const std::string& locale);
};

}  // namespace platform
