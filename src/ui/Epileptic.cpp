/*
 * Moves the target each frame to its starting position plus an offset on a circle driven by
 * accumulated frame time.
 */
#include "ui/Epileptic.h"

#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"

void Epileptic::Start() {
    target_ = RT ? RT.Get() : &gameObject();
    pos = target_->Transform().anchoredPosition;
}

void Epileptic::Update() {
    if (!target_) {
        SetEnabled(false);
        return;
    }
    time_ += platform::GameTime::DeltaTime();
    // Half a turn per period: with period 1 the angle is pi after one second and 2 pi after two;
    // zero or less holds it at 0.
    const double angle = period > 0 ? std::numbers::pi * time_ / period : 0;
    const platform::Vec2 offset{static_cast<float>(radius * std::sin(angle)),
                                static_cast<float>(radius * std::cos(angle))};
    target_->Transform().anchoredPosition = pos + offset;
}
