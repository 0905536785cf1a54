/*
 * Parses "#RRGGBB" or "#RRGGBBAA", in either letter case, into float channels from 0 to 1; null or
 * malformed text yields White().
 */
#include "platform/render/Geometry.h"

#include <cstring>

namespace platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::FromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') return White();
    std::size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8) return White();
    // The fourth entry stays 1 when six digits leave out alpha.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(hex[1 + 2 * i]), lo = HexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return White();
        // For example, "80" gives 8 * 16 + 0 = 128, about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace platform
