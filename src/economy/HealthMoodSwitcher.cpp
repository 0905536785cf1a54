/*
 * Shows one stat's objects and hides the other's; ShowAd then picks the advertisement by the stat
 * last opened, or Health before the first Open.
 */
#include "economy/HealthMoodSwitcher.h"

#include "advertising/AdsController.h"
#include "platform/scene/GameObject.h"

namespace {

void ShowAll(const std::vector<platform::Weak<platform::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        // Objects that no longer exist are skipped.
        if (platform::GameObject* o = object.Get()) o->SetActive(shown);
    }
}

}  // namespace

void HealthMoodSwitcher::Open(Stat stat) {
    statBuffer = stat;
    ShowAll(HealthGOs, stat == Stat::Health);
    ShowAll(MoodGOs, stat == Stat::Mood);
}

void HealthMoodSwitcher::ShowAd() {
    AdsController::ShowAd(statBuffer == Stat::Health ? AdType::Health : AdType::Mood);
}
