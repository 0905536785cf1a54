#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}  // namespace platform

// Keeps an object circling around the place it started at, once round every
// 2 × period seconds. Without RT it moves its own object.
class Epileptic : public platform::Component {
public:
    platform::Weak<platform::GameObject> RT;
    float radius = 10;
    float period = 1;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Weak<platform::GameObject> target_;
    platform::Vec2 pos{};
    double time_ = 0;
};
