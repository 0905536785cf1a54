/*
 * Poses a coin, a title and sparkles from one running clock. Update adds the unscaled frame time,
 * then each step computes its pose from the total rather than from the previous pose, so uneven
 * frames cause no drift. Missing objects are skipped.
 */
#include "scenes/AdPromoAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "scenes/AdScreenStyle.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

}  // namespace

void AdPromoAnimation::Update() {
    time_ += platform::GameTime::UnscaledDeltaTime();
    const float period = AdScreenStyle::Get().animationBouncePeriod;
    // The phase runs from 0 up to 1 in each bounce; the period must not be 0.
    MoveCoin(static_cast<float>(std::fmod(time_, period) / period));
    ThrobTitle();
    Twinkle();
}

// A ball's arc: highest mid-flight, squashed for a moment where it lands.
void AdPromoAnimation::MoveCoin(float phase) {
    platform::GameObject* object = coin.Get();
    if (object == nullptr) return;
    const AdScreenStyle& s = AdScreenStyle::Get();
    const float lift = std::sin(Pi * phase);
    auto& rect = object->Transform();
    rect.anchoredPosition.y = coinRestY - s.animationBounceHeight * lift;
    // This is 1 on the ground and falls to 0 as the coin rises: with animationLanding at 5, the
    // squash is gone once lift reaches 0.2.
    const float landing = std::max(0.0f, 1 - lift * s.animationLanding);
    // The absolute value keeps the width from turning negative, and makes the full face return
    // animationSpinPerSecond times a second.
    const float spin = std::abs(std::cos(Pi * s.animationSpinPerSecond * static_cast<float>(time_)));
    const float thinnest = s.animationThinnest;
    const float squash = s.animationSquash;
    rect.scale = {(thinnest + (1 - thinnest) * spin) * (1 + squash * landing), 1 - squash * landing};
}

void AdPromoAnimation::ThrobTitle() {
    platform::GameObject* object = title.Get();
    if (object == nullptr) return;
    const float k = 1 + AdScreenStyle::Get().animationTitleThrob * std::sin(2 * Pi * static_cast<float>(time_));
    object->Transform().scale = {k, k};
}

void AdPromoAnimation::Twinkle() {
    const AdScreenStyle& s = AdScreenStyle::Get();
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        platform::Image* sparkle = sparkles[i].Get();
        if (sparkle == nullptr) continue;
        const float t = static_cast<float>(time_);
        const float wave = std::sin(s.animationTwinkleSpeed * t + s.animationTwinkleSpread * static_cast<float>(i));
        // Squaring keeps the wave between 0 and 1, so alpha stays between the floor and the floor
        // plus the depth.
        sparkle->color.a = s.animationTwinkleFloor + s.animationTwinkleDepth * wave * wave;
    }
}
