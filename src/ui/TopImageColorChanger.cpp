/*
 * Watches the position and size of a content rectangle and fades an image to one of two colours by
 * how far the content has moved. Each frame compares against the remembered rectangle, and only a
 * change leads to ChooseColor. There is one fade handle per colour, so that asking for one colour
 * stops the fade to the other.
 */
#include "ui/TopImageColorChanger.h"

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"

using platform::Color;
using platform::Routine;

void TopImageColorChanger::OnEnable() {
    if (ImageToChangeColor) ImageToChangeColor->color = colorCommon;
    ChooseColor();
    Remember();
}

void TopImageColorChanger::Update() {
    if (!ContentMoved()) return;
    ChooseColor();
    Remember();
}

void TopImageColorChanger::OnDisable() {
    StopRoutine(toCommon_);
    StopRoutine(toChanged_);
}

bool TopImageColorChanger::ContentMoved() const {
    if (!ContentRT) return false;
    const platform::RectTransform& rect = ContentRT->Transform();
    return rect.anchoredPosition != lastPosition_ || rect.Size() != lastSize_;
}

void TopImageColorChanger::Remember() {
    if (!ContentRT) return;
    lastPosition_ = ContentRT->Transform().anchoredPosition;
    lastSize_ = ContentRT->Transform().Size();
}

// The content hangs from the top and moves up as the list scrolls down.
void TopImageColorChanger::ChooseColor() {
    if (!ContentRT) return;
    // With minYToChange 50, a y of -60 gives 60 and picks colorChanged, while exactly -50 still
    // picks colorCommon.
    if (-ContentRT->Transform().anchoredPosition.y > minYToChange) {
        FadeTo(colorChanged, toChanged_, toCommon_);
    } else {
        FadeTo(colorCommon, toCommon_, toChanged_);
    }
}

// A fade already on its way to the same colour is left to finish.
void TopImageColorChanger::FadeTo(Color target, platform::RoutineHandle& fade,
                                  platform::RoutineHandle& other) {
    StopRoutine(other);
    if (!fade.IsRunning() && ImageToChangeColor) fade = StartRoutine(FadeC(target));
}

Routine TopImageColorChanger::FadeC(Color target) {
    // Starting from the image's present colour lets a fade turned back halfway go on without a
    // jump.
    const Color from = ImageToChangeColor->color;
    for (double t = 0; t < maxT;) {
        co_await platform::NextFrame{};
        t += platform::GameTime::DeltaTime();
        if (!ImageToChangeColor) co_return;
        ImageToChangeColor->color = Color::Lerp(from, target, static_cast<float>(t / maxT));
    }
    // Lands on the exact target; with maxT 0 the loop is skipped and the colour changes at once.
    if (ImageToChangeColor) ImageToChangeColor->color = target;
}
