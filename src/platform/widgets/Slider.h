#pragma once

#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Selectable.h"

namespace platform {

// A horizontal bar: the fill object's right anchor follows the value; the
// pointer drags the value when interactable.
class Slider : public Selectable {
public:
    Event<float> onValueChanged;
    Weak<GameObject> fillRect;
    Weak<GameObject> handleRect;
    bool wholeNumbers = false;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetMinValue(float min);
    void SetMaxValue(float max);
    float NormalizedValue() const;

    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;

protected:
    void Update() override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace platform
