#pragma once

#include <string>

#include "shell/Language.h"

// One keyed text in both languages.
struct LocalizationTextRecord {
    std::string key;
    std::string ruText;
    std::string enText;

    const std::string& Get(Language language) const {
        return language == Language::en ? enText : ruText;
    }
    // The record as JSON text, for log lines.
    std::string Full() const;
};
