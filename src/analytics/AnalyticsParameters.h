#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The parameter sets that several social-network events share.
class AnalyticsParameters {
public:
    using Json = nlohmann::ordered_json;

    // The player's age in whole years at the current in-game date.
    static int AtAge();
    static Json Age();
    // Whole days from the 18th birthday to the current in-game date.
    static int DaysAfterStart();
    // Age, money, stats, the works' and the items' powers.
    static Json LifeSnapshot();
    // Adds the device's language and its offset from universal time.
    static void AddAdContext(Json& parameters);
    // Money beyond the 32-bit range is sent as the nearest 32-bit value.
    static int Money32(std::int64_t money);
    // A power in its shortest decimal form: 3 for 3.0, 2.5 for 2.5.
    static std::string PowerText(float power);
};
