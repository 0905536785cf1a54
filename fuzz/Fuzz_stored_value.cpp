// The store's value readers alone, on any bytes: one row as the store hands
// it back (its kind, its storage class, an integer, a real and text), the
// text as a number in a range, the real floored, the text as a save key and
// as a typed name. Each answers a value or a refusal; nothing else may happen.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/StoredValue.h"
#include "platform/render/Utf8.h"

namespace {

using platform::StoredValue;

// Head of an input: kind, cell, then the integer and the real as raw bytes.
constexpr std::size_t Head = 2 + 2 * sizeof(std::int64_t);

template <class T>
T Bytes(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void CheckDecoded(const StoredValue::Decoded& decoded) {
    if (decoded.value.has_value() == !decoded.error.empty()) __builtin_trap();
}

void CheckRange(std::string_view text, std::int64_t a, std::int64_t b) {
    const std::int64_t low = std::min(a, b), high = std::max(a, b);
    if (const auto parsed = StoredValue::ParseInteger(text, low, high)) {
        if (*parsed < low || *parsed > high) __builtin_trap();
    }
}

// A seed: kind and cell, the integer and real bytes filled with one byte, text.
std::string Seed(char kind, char cell, char fill, const std::string& text) {
    return std::string{kind, cell} + std::string(2 * sizeof(std::int64_t), fill) + text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsIfAsked({Seed(2, 2, 0, "Save index 12 Money"), Seed(1, 1, 0x7f, "123"),
                             Seed(0, 0, '\xff', "-9223372036854775808")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < Head) return 0;
    StoredValue::Raw raw;
    const std::int64_t kind = static_cast<std::int64_t>(data[0] % 4);
    raw.cell = static_cast<StoredValue::Cell>(data[1] % 5 + 1);
    raw.integer = Bytes<std::int64_t>(data + 2);
    raw.real = Bytes<double>(data + 2 + sizeof(std::int64_t));
    raw.bytes = std::string_view(reinterpret_cast<const char*>(data + Head), size - Head);
    CheckDecoded(StoredValue::Decode(kind, raw));
    CheckRange(raw.bytes, raw.integer, static_cast<std::int64_t>(data[0]) - 128);
    if (const auto floored = StoredValue::FloorToInteger(raw.real)) {
        if (!std::isfinite(raw.real) || std::fabs(static_cast<double>(*floored) - std::floor(raw.real)) > 1) {
            __builtin_trap();
        }
    }
    if (const auto index = SaveManager::SaveIndexOf(raw.bytes); index && *index < 0) __builtin_trap();
    (void)platform::Utf8::IsPlainText(raw.bytes);
    return 0;
}
