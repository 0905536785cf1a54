#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"

namespace platform {

namespace {
// A body at the eye or behind it would blow up the projection.
constexpr float NearestZ = -0.8f * Rigidbody::EyeDistance;
// Edge-on a coin still shows a sliver.
constexpr float ThinnestFlip = 0.08f;
// Pictures are drawn at their shown size: a few steps of size let a shower
// reuse a handful of pictures instead of making new ones every frame.
constexpr float DepthSteps = 8;
constexpr float FlipSteps = 12;

float Stepped(float value, float steps) { return std::round(value * steps) / steps; }
}  // namespace

void Rigidbody::Update() {
    Step(static_cast<float>(GameTime::DeltaTime()));
    Show();
}

// Semi-implicit Euler: the velocity first, so a body thrown up comes down
// along the same arc whatever the frame time.
void Rigidbody::Step(float dt) {
    velocity.y -= gravity * dt;
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    position.z += velocity.z * dt;
    angles.x = std::fmod(angles.x + angularVelocity.x * dt, 360.0f);
    angles.y = std::fmod(angles.y + angularVelocity.y * dt, 360.0f);
    angles.z = std::fmod(angles.z + angularVelocity.z * dt, 360.0f);
}

void Rigidbody::Show() const {
    RectTransform& rect = gameObject().Transform();
    const float depth = EyeDistance / (EyeDistance + std::max(position.z, NearestZ));
    rect.anchoredPosition = {position.x * depth, -position.y * depth};
    constexpr float Radians = std::numbers::pi_v<float> / 180;
    // The turn about x tips the coin's face; drawn as part of the flip.
    const float flip = std::abs(std::cos(angles.y * Radians) * std::cos(angles.x * Radians));
    const float shown = Stepped(depth, DepthSteps);
    rect.scale = {shown * std::max(ThinnestFlip, Stepped(flip, FlipSteps)), shown};
    rect.rotation = angles.z;
}

}  // namespace platform
