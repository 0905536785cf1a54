#pragma once

#include <string>

namespace platform {

// The advertising identifier of this installation: a random UUID made on
// first use and kept as a global preference. It is never derived from the
// hardware, and erasing the store makes a new one.
class AdvertisingId {
public:
    static constexpr const char* Key = "ANALYTICS.ADVERTISING_ID";

    static std::string Get();
    // Lower-case "8-4-4-4-12" hexadecimal, as made by Get.
    static bool IsWellFormed(const std::string& text);
};

}  // namespace platform
