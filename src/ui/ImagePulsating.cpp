/*
 * Swings the alpha of a text, an image or both between two ends, with one timer and one direction
 * flag shared by both graphics. Enabling restarts the swing and, when deathT is above 0, a routine
 * that waits, sets the resting alpha and disables the component.
 */
#include "ui/ImagePulsating.h"

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void ImagePulsating::OnEnable() {
    t = 0;
    toTranparent = true;
    if (deathT > 0) deathRoutine_ = StartRoutine(DeathC());
}

void ImagePulsating::OnDisable() { StopRoutine(deathRoutine_); }

void ImagePulsating::Start() {
    if (!text) text = gameObject().GetComponent<platform::Text>();
    if (!image) image = gameObject().GetComponent<platform::Image>();
}

// Each element advances the timer, so two of them pulse twice as fast.
void ImagePulsating::Update() {
    if (text) Pulse(*text);
    if (image) Pulse(*image);
}

void ImagePulsating::Pulse(platform::Graphic& graphic) {
    t += static_cast<float>(platform::GameTime::DeltaTime());
    graphic.color.a = Alpha();
    if (t > T) {
        t = 0;
        toTranparent = !toTranparent;
    }
}

float ImagePulsating::Alpha() const {
    // With deep 0.4 and T 0.4, c grows from 0 to 0.4: alpha falls from 1 to 0.6 and then climbs
    // back, or with from0 rises to 0.4 and falls to 0.
    const float c = deep * t / T;
    if (toTranparent) return from0 ? c : 1 - c;
    return from0 ? deep - c : 1 - deep + c;
}

void ImagePulsating::SetAlpha(float alpha) {
    if (text) text->color.a = alpha;
    if (image) image->color.a = alpha;
}

platform::Routine ImagePulsating::DeathC() {
    co_await platform::WaitForSeconds{deathT};
    SetAlpha(from0 ? 0.0f : 1.0f);
    SetEnabled(false);
}
