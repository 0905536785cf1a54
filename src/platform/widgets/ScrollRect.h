#pragma once

#include "platform/scene/GameObject.h"
#include "platform/widgets/Selectable.h"

namespace platform {

// A scrolling container: dragging or the wheel moves the content within the
// viewport (this object's rectangle; add a Mask to clip it).
class ScrollRect : public Selectable {
public:
    Weak<GameObject> content;
    bool vertical = true;
    bool horizontal = false;

    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;
    void Scroll(float layoutUnitsDown);
    // 1 at the top, 0 at the bottom, as engines count it.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

protected:
    void Update() override;

private:
    Vec2 MaxOffset() const;
    void ClampContent();

    Vec2 lastPointer_{};
};

}  // namespace platform
