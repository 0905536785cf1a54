#pragma once

#include <vector>

#include "economy/Stat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}

// The shared panel of quick actions: shows the health or the mood objects
// and asks for the advertisement that restores the stat shown.
class HealthMoodSwitcher : public platform::Component {
public:
    std::vector<platform::Weak<platform::GameObject>> HealthGOs;
    std::vector<platform::Weak<platform::GameObject>> MoodGOs;
    Stat statBuffer = Stat::Health;

    void Open(Stat stat);
    void ShowAd();
};
