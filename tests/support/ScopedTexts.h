#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/LocalizationController.h"

namespace testsupport {

// Puts a small text table in place of the loaded ones for one test and
// brings the previous tables back afterwards. Each English text is
// "<key> text", so a test can tell from a label which key was shown.
class ScopedTexts {
public:
    explicit ScopedTexts(const std::vector<std::string>& keys)
        : merged_(LocalizationController::dictionary) {
        for (std::size_t i = 0; i < typed_.size(); ++i) {
            typed_[i] = std::exchange(*Typed()[i], LocalizationDictionary{});
        }
        LocalizationDictionary table;
        for (const std::string& key : keys) {
            table.records.push_back({key, key + " текст", TextOf(key)});
        }
        LocalizationController::dictionary = std::move(table);
    }
    ~ScopedTexts() {
        for (std::size_t i = 0; i < typed_.size(); ++i) *Typed()[i] = std::move(typed_[i]);
        LocalizationController::dictionary = std::move(merged_);
    }
    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;

    static std::string TextOf(const std::string& key) { return key + " text"; }

private:
    static std::array<LocalizationDictionary*, 7> Typed() {
        using C = LocalizationController;
        return {&C::dictionaryCommon, &C::dictionaryGetPhraze, &C::dictionaryGoals,
                &C::dictionaryItems,  &C::dictionaryMobile,    &C::dictionaryTutor,
                &C::dictionaryNames};
    }

    std::optional<LocalizationDictionary> merged_;
    std::array<LocalizationDictionary, 7> typed_;
};

}  // namespace testsupport
