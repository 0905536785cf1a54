/*
 * Gives this installation a lasting random identifier. Get returns the stored text if it is well
 * formed, and otherwise makes a new UUID and stores it in its place.
 */
#include "platform/analytics/AdvertisingId.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/prefs/Prefs.h"

namespace platform {
namespace {

// A version 4 UUID from the system's entropy, not the game's seeded draw.
std::string NewUuid() {
    std::random_device entropy;
    std::uint32_t word[4];
    for (auto& w : word) w = entropy();
    // Sets the version digit: 0x1234abcd becomes 0x12344bcd and prints as "1234-4bcd".
    word[1] = (word[1] & 0xFFFF0FFFu) | 0x00004000u;
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    word[2] = (word[2] & 0x3FFFFFFFu) | 0x80000000u;
    // 32 digits, 4 dashes and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", word[0], word[1] >> 16,
                  word[1] & 0xFFFFu, word[2] >> 16, word[2] & 0xFFFFu, word[3]);
    return text;
}

}  // namespace

// Checks the shape only, not the version digit; upper-case digits fail.
bool AdvertisingId::IsWellFormed(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (dash ? c != '-' : !hex) return false;
    }
    return true;
}

std::string AdvertisingId::Get() {
    std::string id = Prefs::GetString(Key, "");
    if (!IsWellFormed(id)) {
        id = NewUuid();
        Prefs::SetString(Key, id);
    }
    return id;
}

}  // namespace platform
