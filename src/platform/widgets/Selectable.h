#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Graphic.h"

namespace platform {

// An element that takes the pointer. A tap goes to the topmost one under the
// pointer; a non-interactable one still catches it and does nothing.
class Selectable : public Component {
public:
    bool interactable = true;
    Weak<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnPointerDrag(Vec2 /*position*/) {}
    virtual void OnPointerUp(Vec2 /*position*/) {}
    virtual void OnClick() {}

    void SetPressed(bool pressed) { pressed_ = pressed; }

protected:
    void Update() override;

private:
    bool pressed_ = false;
};

}  // namespace platform
