/*
 * Turns an advertisement type into text by using its code as an index into a table of names.
 */
#include "advertising/AdType.h"

#include <array>
#include <string_view>

namespace {

// The order must follow the enumeration's codes: Roulette is 2, so its name sits at index 2.
constexpr std::array<std::string_view, 13> Names = {
    "None", "Study", "Roulette", "Slot", "Daily", "Health", "Mood",
    "Resuscitation", "Work", "Cat", "Dog", "Parrot", "Forced"};

}  // namespace

std::string AdTypeName(AdType type) {
    const int code = static_cast<int>(type);
    if (code < 0 || code >= static_cast<int>(Names.size())) return std::to_string(code);
    return std::string(Names[code]);
}
