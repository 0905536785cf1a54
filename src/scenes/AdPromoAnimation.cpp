/*
 * Poses the whole promo from one running clock of unscaled time. Each frame the coin, title and
 * sparkles are computed afresh from that clock, not from their last pose, so they cannot drift. A
 * part missing from the scene is skipped.
 */
#include "scenes/AdPromoAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// How flat the coin lands and how fast it turns.
constexpr float Squash = 0.18f;
constexpr float SpinPerSecond = 1.6f;
constexpr float TitleThrob = 0.04f;

}  // namespace

void AdPromoAnimation::Update() {
    time_ += platform::GameTime::UnscaledDeltaTime();
    // The remainder over the period gives a phase from 0 up to 1, so bouncePeriod must be above
    // zero; 2.25 s at 0.9 s a bounce is phase 0.5, the top of the arc.
    MoveCoin(static_cast<float>(std::fmod(time_, bouncePeriod) / bouncePeriod));
    ThrobTitle();
    Twinkle();
}

// A ball's arc: highest mid-flight, squashed for a moment where it lands.
void AdPromoAnimation::MoveCoin(float phase) {
    platform::GameObject* object = coin.Get();
    if (object == nullptr) return;
    const float lift = std::sin(Pi * phase);
    auto& rect = object->Transform();
    rect.anchoredPosition.y = coinRestY - bounceHeight * lift;
    // The squash sets in once lift falls under 1/6; at lift 0 it makes the coin 1.18 times as wide
    // and 0.82 times as tall.
    const float landing = std::max(0.0f, 1 - lift * 6);
    const float spin = std::abs(std::cos(Pi * SpinPerSecond * static_cast<float>(time_)));
    rect.scale = {(0.25f + 0.75f * spin) * (1 + Squash * landing), 1 - Squash * landing};
}

void AdPromoAnimation::ThrobTitle() {
    platform::GameObject* object = title.Get();
    if (object == nullptr) return;
    const float k = 1 + TitleThrob * std::sin(2 * Pi * static_cast<float>(time_));
    object->Transform().scale = {k, k};
}

void AdPromoAnimation::Twinkle() {
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        platform::Image* sparkle = sparkles[i].Get();
        if (sparkle == nullptr) continue;
        const float t = static_cast<float>(time_);
        // The 2.1 radian step per index keeps neighbours out of phase; squaring the wave holds the
        // alpha between 0.15 and 1.
        const float wave = std::sin(2.3f * t + 2.1f * static_cast<float>(i));
        sparkle->color.a = 0.15f + 0.85f * wave * wave;
    }
}
