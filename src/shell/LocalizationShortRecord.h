#pragma once

#include <string>

#include "shell/Language.h"

// Both texts of a data record that carries its own wording instead of a key.
struct LocalizationShortRecord {
    std::string ruText;
    std::string enText;

    const std::string& GetText(Language language) const {
        return language == Language::en ? enText : ruText;
    }
    // In the current language.
    const std::string& GetText() const;
};
