#pragma once

#include <array>
#include <string>

#include "shell/Language.h"

// The promoted game: its name, store identifiers, reward, logo and texts in
// both languages, read from data/services/promo.json.
class PromoConfig {
public:
    static constexpr int NotificationCount = 3;
    static constexpr int MaxReward = 100'000'000;

    struct Texts {
        std::string title;
        std::string before;
        std::string after;
        std::string button;
        std::string close;
        std::array<std::string, NotificationCount> notifications;
    };

    std::string name;
    std::string androidId;
    std::string iosId;
    int reward = 0;
    std::string logo;
    std::string rewardText;
    std::string collectedRewardText;
    Texts ru;
    Texts en;

    const Texts& TextsOf(Language language) const { return language == Language::ru ? ru : en; }

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const PromoConfig& Get();
    // The file alone.
    static PromoConfig Read();
    // Replaces the config of this run (tests); Reset goes back to the file.
    static void Use(PromoConfig config);
    static void Reset();
};
