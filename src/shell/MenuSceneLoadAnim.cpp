/*
 * Fades a veil and two labels in while a second routine cycles the dots. Start makes everything
 * transparent before it starts both; they can share PointText because the fade writes only its
 * alpha and the dots only its text.
 */
#include "shell/MenuSceneLoadAnim.h"

#include <algorithm>
#include <string>

#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

constexpr int MaxPoints = 3;

}  // namespace

void MenuSceneLoadAnim::Start() {
    if (platform::Image* veil = BlingImage.Get()) veil->color = {0, 0, 0, 0};
    for (platform::Text* label : {LoadingText.Get(), PointText.Get()}) {
        if (label != nullptr) label->color = {1, 1, 1, 0};
    }
    StartRoutine(FadeC());
    StartRoutine(PointsC());
}

platform::Routine MenuSceneLoadAnim::FadeC() {
    // With maxT 0.5, a first frame of 0.1 s gives 0.2. The min cuts the last frame's overshoot, so
    // the fade ends at exactly 1.
    for (float t = 0; t < maxT;) {
        t += static_cast<float>(platform::GameTime::DeltaTime());
        SetOpacity(std::min(1.0f, t / maxT));
        co_await platform::NextFrame{};
    }
}

void MenuSceneLoadAnim::SetOpacity(float fraction) {
    if (platform::Image* veil = BlingImage.Get()) veil->color.a = fraction * maxA;
    for (platform::Text* label : {LoadingText.Get(), PointText.Get()}) {
        if (label != nullptr) label->color.a = fraction;
    }
}

platform::Routine MenuSceneLoadAnim::PointsC() {
    // Runs 1, 2, 3, then 1 again, with no end of its own.
    for (int n = 1;; n = n == MaxPoints ? 1 : n + 1) {
        if (platform::Text* label = PointText.Get()) label->text = std::string(n, '.');
        co_await platform::WaitForSeconds{pointDelay};
    }
}
