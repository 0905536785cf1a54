/*
 * Keeps a number within a range and mirrors it into the anchors of the fill and handle objects.
 * Pointer input and range changes go through SetValue, which clamps, redraws and raises the event
 * only when the stored number differs afterwards.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Clamp(float value) const {
    // std::clamp needs ordered bounds, and min_ may exceed max_ while the two are set one after
    // the other.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero. Reversed ends still work: 3 in a range from 10 to 0 gives
    // 0.7.
    return max_ == min_ ? 0 : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetMinValue(float min) {
    min_ = min;
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (GameObject* fill = fillRect.Get()) {
        RectTransform& r = fill->Transform();
        r.anchorMin = {0, 0};
        r.anchorMax = {t, 1};
    }
    if (GameObject* handle = handleRect.Get()) {
        RectTransform& r = handle->Transform();
        r.anchorMin = {t, 0};
        r.anchorMax = {t, 1};
    }
}

void Slider::OnPointerDown(Vec2 position) { OnPointerDrag(position); }

void Slider::OnPointerDrag(Vec2 position) {
    if (!IsInteractable()) return;
    Rect r = rectTransform().ScreenRect();
    // A rectangle without width would make the division below meaningless.
    if (r.w <= 0) return;
    float t = std::clamp((position.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();
}

}  // namespace platform
