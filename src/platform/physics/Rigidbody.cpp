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
    const float flipY = std::abs(std::cos(angles.y * Radians));
    const float flipX = std::abs(std::cos(angles.x * Radians));
    rect.scale = {depth * std::max(ThinnestFlip, flipY), depth * std::max(ThinnestFlip, flipX)};
    rect.rotation = angles.z;
}

}  // namespace platform
