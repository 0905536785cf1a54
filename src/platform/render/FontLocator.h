#pragma once

#include <string>

namespace platform {

// A font wanted by family and weight, with a file to use when fontconfig does
// not know the family.
struct FontSource {
    std::string family;
    bool bold = false;
    std::string fallbackFile;

    // "DejaVu Sans Bold (fontconfig, then /usr/share/...)" for error messages.
    std::string Describe() const;
};

class FontLocator {
public:
    // The font file for `source`, or "" when neither fontconfig nor the
    // fallback file has it. A fontconfig substitute of another family does
    // not count: it would draw with the wrong letters.
    static std::string Find(const FontSource& source);
};

}  // namespace platform
