#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/LocalizationController.h"

namespace testsupport {

// Gives one test its own small text tables, whatever the game's tables hold,
// and brings the previous tables back afterwards. Every key goes to the
// Common table with the English text "<key> text", so a test can tell from a
// label which key was shown. Build it once the test's scene is loaded: the
// scene's localization controller is made here, from these tables, so that
// no later lookup makes one that reads the game's own.
class ScopedTexts {
public:
    explicit ScopedTexts(const std::vector<std::string>& keys);
    // Keys with the English texts to show, for tests that look at a screen.
    explicit ScopedTexts(const std::vector<LocalizationTextRecord>& records);
    ~ScopedTexts();
    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;

    static std::string TextOf(const std::string& key) { return key + " text"; }

private:
    struct Saved {
        std::optional<LocalizationDictionary> merged;
        std::vector<LocalizationDictionary> typed;
        Language language;
    };
    static Saved Save();
    static void Restore(Saved saved);
    static std::vector<LocalizationTextRecord> Marked(const std::vector<std::string>& keys);
    void WriteTables(const std::vector<LocalizationTextRecord>& records) const;

    std::filesystem::path folder_;
    Saved saved_;
};

}  // namespace testsupport
