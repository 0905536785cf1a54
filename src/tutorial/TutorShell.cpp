/*
 * Pulses a set of images by scaling the alphas recorded on enable with a factor from 1 to 0.
 */
#include "tutorial/TutorShell.h"

#include <cmath>
#include <numbers>

#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"

void TutorShell::OnEnable() {
    t_ = 0;
    maxAlpha_.clear();
    for (const auto& weak : images) maxAlpha_.push_back(weak ? weak->color.a : 0.0f);
}

void TutorShell::Update() {
    t_ += static_cast<float>(platform::GameTime::DeltaTime());
    // The quarter-turn offset starts the pulse at full alpha; it first reaches zero after about
    // 0.79 seconds.
    SetAlpha(std::fabs(std::sin(2 * t_ + std::numbers::pi_v<float> / 2)));
}

void TutorShell::OnDisable() { SetAlpha(1); }

void TutorShell::SetAlpha(float factor) {
    for (std::size_t i = 0; i < images.size() && i < maxAlpha_.size(); ++i) {
        if (platform::Image* image = images[i].Get()) image->color.a = maxAlpha_[i] * factor;
    }
}
