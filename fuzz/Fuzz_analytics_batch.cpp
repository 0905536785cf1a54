// Any text as an unsent batch left in the data folder: the reader answers a
// batch or a problem, never crashes or hangs, and what it accepts writes
// back to a text that reads as the same batch.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/analytics/AnalyticsBatch.h"
#include "platform/data/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto batch = platform::AnalyticsBatch::Parse(text);
        const std::string written = batch.ToText();
        if (platform::AnalyticsBatch::Parse(written).ToText() != written) __builtin_trap();
    } catch (const platform::JsonText::Error&) {
    }
    return 0;
}
