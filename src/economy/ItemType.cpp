/*
 * Turns item types into names and tells pets from other kinds.
 */
#include "economy/ItemType.h"

#include <array>
#include <string_view>

namespace {

// The position is the enum value, so the order must match ItemType.
constexpr std::array<std::string_view, 8> Names = {"Cloth", "Car",    "Home", "Food",
                                                   "Family", "Cat", "Dog",  "Parrot"};

}  // namespace

std::string ItemTypeName(ItemType type) {
    const int code = static_cast<int>(type);
    // Tested before indexing, so a code of 8 gives "8".
    if (code < 0 || code >= static_cast<int>(Names.size())) return std::to_string(code);
    return std::string(Names[code]);
}

bool IsPet(ItemType type) { return type == ItemType::Cat || type == ItemType::Dog || type == ItemType::Parrot; }
