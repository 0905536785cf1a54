#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The one debug log: every line goes into a bounded in-memory buffer that the
// on-screen console reads; warnings and errors also go to standard error, and
// info lines too when verbose.
class DebugLog {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static const std::vector<LogLine>& Lines();
    // Lines written since the start, dropped ones included: the line at
    // Lines()[i] is number Written() - Lines().size() + i.
    static std::uint64_t Written();
    static void Clear();
    // Tests and the headless driver silence the echo to standard error.
    static void SetEcho(bool echo);
    // The player's terminal stays quiet about routine events unless asked.
    static void SetVerbose(bool verbose);
    static constexpr std::size_t Capacity = 2000;
};

const char* LogLevelName(LogLevel level);

}  // namespace platform
