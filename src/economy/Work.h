#pragma once

#include <array>
#include <string>

#include "economy/Requirement.h"
#include "economy/WorkSection.h"
#include "platform/render/Geometry.h"

// One job of the career, main or side: its pay, rank, section and what it
// takes to get and keep it, and the months this life worked it.
class Work {
public:
    std::string key;
    // Pictures below data/art; Splash is the large picture of its section.
    std::string sprite;
    std::string Splash;
    platform::Vec2 mapPosition{};
    std::array<float, 3> mapScale{1, 1, 1};
    int power = 0;
    // Paid per in-game month.
    int salary = 0;
    bool isAdditional = false;
    // The next step of the career, for the progress bar of the work row.
    Work* nextWork = nullptr;
    Requirement requirement;
    bool hasGetKey = false;
    WorkSection workSection = WorkSection::s0;
    // The factor on the best salaries that makes the bonus while this is the main work.
    float rewardAd = 1;

    // Per life: months worked; -1 never taken.
    int exp = -1;

    std::string CommonKey() const;
    std::string nameKey() const;
    std::string descriptionKey() const;
    std::string textGetKey() const;
};
