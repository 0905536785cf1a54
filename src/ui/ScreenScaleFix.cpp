/*
 * Sets the scaler's match factor when enabled and again when the screen size differs from the one
 * last applied.
 */
#include "ui/ScreenScaleFix.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/UiSystem.h"

using namespace platform;

float ScreenScaleFix::MatchFor(int width, int height) const {
    // Height over width: 1080 x 2400 gives 2.22, above 1.777, so kPhone; 1920 x 1080 gives 0.56,
    // so kTablet.
    const float shape = static_cast<float>(height) / static_cast<float>(width);
    return ratio > shape ? kTablet : kPhone;
}

void ScreenScaleFix::OnEnable() {
    if (scaler.Get() == nullptr) scaler = gameObject().GetComponent<CanvasScaler>();
    if (scaler.Get() == nullptr) {
        // Apply needs the scaler, so without one Update must not run.
        SetEnabled(false);
        return;
    }
    Apply();
}

void ScreenScaleFix::Update() {
    if (UiSystem::ScreenWidth() != width_ || UiSystem::ScreenHeight() != height_) Apply();
}

void ScreenScaleFix::Apply() {
    width_ = UiSystem::ScreenWidth();
    height_ = UiSystem::ScreenHeight();
    scaler->matchWidthOrHeight = MatchFor(width_, height_);
}
