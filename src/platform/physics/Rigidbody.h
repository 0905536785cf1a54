#pragma once

#include "platform/scene/Component.h"

namespace platform {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// A free body of the small 3D simulation: gravity pulls it down (y up, z
// away from the viewer) and it spins at a fixed angular velocity. Each frame
// it moves by the frame time and shows itself on its rectangle: the
// position projected with perspective, the turn about z as the rotation and
// the turns about y and x as the picture flipping edge-on.
class Rigidbody : public Component {
public:
    // Units per second squared, shared by every body.
    static inline float gravity = 3000;
    // Distance from the eye to the plane z = 0, in layout units.
    static constexpr float EyeDistance = 1600;

    Vec3 position;
    Vec3 velocity;
    Vec3 angularVelocity;  // degrees per second about each axis
    Vec3 angles;           // degrees

    // One step of the motion; Update calls it with the frame time.
    void Step(float dt);
    // Writes the body's place, turn and flip into its rectangle.
    void Show() const;

protected:
    void Update() override;
};

}  // namespace platform
