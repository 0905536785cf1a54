#pragma once

#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// The glow behind a highlighted object: it turns without end and blinks in
// and out, resting between blinks. The image's colour when the component wakes
// (or first starts with an image) is the bright end of the blink.
class Shine : public platform::Component {
public:
    platform::Weak<platform::GameObject> RT;  // the rectangle that turns
    platform::Weak<platform::Image> image;    // the picture that blinks
    float rotSpeed = 30;                      // degrees per second, clockwise
    float timeAlphaTo1 = 1;                   // seconds of one fade
    float timeWait = 1;                       // seconds of rest between blinks
    platform::Color color1 = platform::Color::White().WithAlpha(0);

    void StartActions();
    void StopActions();

protected:
    void Awake() override;
    void OnEnable() override { StartActions(); }
    void OnDisable() override { StopActions(); }

private:
    void TakeColor2();
    platform::Routine RotateC();
    platform::Routine BlinkC();
    void Blend(float t);
    void SetColor(platform::Color color);

    platform::Color color2;
    bool hasColor2_ = false;
    platform::RoutineHandle rotateRoutine_;
    platform::RoutineHandle blinkRoutine_;
};
