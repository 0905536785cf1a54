#pragma once

#include <string>

namespace platform {

// Opens an address in the system's browser or app store. Headless runs and
// tests only record it: nothing outside the process may be started by them.
class UrlOpener {
public:
    // False when the system could not open it.
    static bool Open(const std::string& url);
    static void RecordOnly(bool recordOnly) { recordOnly_ = recordOnly; }
    // The last address asked for (opened or recorded), empty if none.
    static const std::string& LastUrl() { return last_; }
    static void Reset();

private:
    static inline bool recordOnly_ = false;
    static inline std::string last_;
};

}  // namespace platform
