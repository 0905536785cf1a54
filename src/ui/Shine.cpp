/*
 * Runs two endless routines, one turning a rectangle and one fading an image between color1 and
 * the remembered color2. Enabling starts them and disabling stops them; both go through
 * StartActions and StopActions, which can also be called from outside.
 */
#include "ui/Shine.h"

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"

using platform::GameTime;
using platform::NextFrame;
using platform::Routine;

void Shine::Awake() { TakeColor2(); }

// Taken once, so a later start never mistakes a half-blinked colour for it.
void Shine::TakeColor2() {
    if (hasColor2_ || !image) return;
    color2 = image->color;
    hasColor2_ = true;
}

void Shine::StartActions() {
    // Stopping first keeps a second call from leaving two pairs of routines running at once.
    StopActions();
    TakeColor2();
    if (RT) rotateRoutine_ = StartRoutine(RotateC());
    if (image) blinkRoutine_ = StartRoutine(BlinkC());
}

void Shine::StopActions() {
    StopRoutine(rotateRoutine_);
    StopRoutine(blinkRoutine_);
}

Routine Shine::RotateC() {
    for (;;) {
        co_await NextFrame{};
        if (!RT) co_return;
        RT->Transform().rotation += rotSpeed * static_cast<float>(GameTime::DeltaTime());
    }
}

// Faint to bright and back, one step a frame, then a rest.
Routine Shine::BlinkC() {
    for (;;) {
        SetColor(color1);
        // With timeAlphaTo1 at 0 neither loop runs, so Blend never divides by zero and no fade is
        // drawn.
        for (float t = 0; t < timeAlphaTo1; t += static_cast<float>(GameTime::DeltaTime())) {
            Blend(t);
            co_await NextFrame{};
        }
        SetColor(color2);
        for (float t = timeAlphaTo1; t > 0; t -= static_cast<float>(GameTime::DeltaTime())) {
            Blend(t);
            co_await NextFrame{};
        }
        SetColor(color1);
        co_await platform::WaitForSeconds{timeWait};
    }
}

void Shine::Blend(float t) { SetColor(platform::Color::Lerp(color1, color2, t / timeAlphaTo1)); }

void Shine::SetColor(platform::Color color) {
    if (image) image->color = color;
}
