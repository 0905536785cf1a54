/*
 * Stores log lines in memory and echoes some to standard error, with Write as the one way in for
 * every level. The buffer, counter and switches are function-local statics, built on first use, so
 * even a log call from another file's static initializer finds them ready.
 */
#include "platform/log/DebugLog.h"

#include <iostream>

namespace platform {
namespace {

std::vector<LogLine>& Buffer() {
    static std::vector<LogLine> lines;
    return lines;
}

std::uint64_t& Count() {
    static std::uint64_t written = 0;
    return written;
}

bool& Echo() {
    static bool echo = true;
    return echo;
}

bool& Verbose() {
    static bool verbose = false;
    return verbose;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void DebugLog::Write(LogLevel level, std::string_view text) {
    auto& lines = Buffer();
    if (lines.size() >= Capacity) {
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(Capacity / 4));
    }
    lines.push_back({level, std::string(text)});
    ++Count();
    if (Echo() && (Verbose() || level != LogLevel::Info)) {
        std::cerr << '[' << LogLevelName(level) << "] " << text << '\n';
    }
}

void DebugLog::Info(std::string_view text) { Write(LogLevel::Info, text); }
void DebugLog::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void DebugLog::Error(std::string_view text) { Write(LogLevel::Error, text); }
void DebugLog::Exception(std::string_view text) { Write(LogLevel::Exception, text); }

const std::vector<LogLine>& DebugLog::Lines() { return Buffer(); }
std::uint64_t DebugLog::Written() { return Count(); }
// The count is left alone, so numbering goes on: after ten writes and a Clear, the next line is
// number 10.
void DebugLog::Clear() { Buffer().clear(); }
void DebugLog::SetEcho(bool echo) { Echo() = echo; }
void DebugLog::SetVerbose(bool verbose) { Verbose() = verbose; }

}  // namespace platform
