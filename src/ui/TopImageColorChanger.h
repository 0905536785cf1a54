#pragma once

#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// A header that changes colour once its list is scrolled: past minYToChange
// layout units of scrolling (the content moving up) it fades to colorChanged,
// back above that to colorCommon.
class TopImageColorChanger : public platform::Component {
public:
    platform::Weak<platform::GameObject> ContentRT;
    platform::Weak<platform::Image> ImageToChangeColor;
    float minYToChange = 0;
    platform::Color colorCommon = platform::Color::White();
    platform::Color colorChanged = platform::Color::White();
    float maxT = 0.6f;  // seconds of one fade

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool ContentMoved() const;
    void Remember();
    void ChooseColor();
    void FadeTo(platform::Color target, platform::RoutineHandle& fade,
                platform::RoutineHandle& other);
    platform::Routine FadeC(platform::Color target);

    platform::RoutineHandle toCommon_;
    platform::RoutineHandle toChanged_;
    platform::Vec2 lastPosition_{};
    platform::Vec2 lastSize_{};
};
