// Any text as a stored chat: the reader answers a record or a problem,
// never crashes or hangs, and what it accepts writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "phone/MobileUserSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto save = MobileUserSave::Parse(text, problem);
    if (!save) {
        if (problem.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = save->ToJson();
    const auto again = MobileUserSave::Parse(written, problem);
    if (!again || again->ToJson() != written) __builtin_trap();
    return 0;
}
