/*
 * Turns a flag's code into its name by table lookup, with the number itself as the fallback.
 */
#include "phone/MobileEventType.h"

#include <array>
#include <string_view>

namespace {

// Indexed by code + 1, so that None (-1) comes first.
constexpr std::array<std::string_view, 9> Names = {
    "None", "Girl", "Careerist", "Azart", "Idiot", "NoDoctor", "Doctor", "Legal", "Illegal"};

}  // namespace

std::string MobileEventTypeName(MobileEventType type) {
    const int code = static_cast<int>(type);
    // Doctor, code 5, is in slot 6; code 8 would need slot 9, past the end, and reads as "8".
    const int slot = code + 1;
    if (slot < 0 || slot >= static_cast<int>(Names.size())) return std::to_string(code);
    return std::string(Names[slot]);
}
