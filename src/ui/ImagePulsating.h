#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Graphic;
class Image;
class Text;
}  // namespace platform

// Makes a label or a picture (or both) breathe: its alpha swings by `deep`
// every half-period T, either up from invisible (from0) or down from opaque.
// With deathT > 0 it settles after that many seconds and switches itself off.
// A text or image left unset is taken from the same object.
class ImagePulsating : public platform::Component {
public:
    platform::Weak<platform::Text> text;
    platform::Weak<platform::Image> image;
    bool from0 = false;
    float T = 0.4f;
    float deep = 0.4f;
    float deathT = 0;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Pulse(platform::Graphic& graphic);
    float Alpha() const;
    void SetAlpha(float alpha);
    platform::Routine DeathC();

    float t = 0;
    bool toTranparent = true;
    platform::RoutineHandle deathRoutine_;
};
