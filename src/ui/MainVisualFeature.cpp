#include "ui/MainVisualFeature.h"

#include <algorithm>

#include "phone/MessageController.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"

using platform::Vec2;

namespace {

platform::Vec2 RestOf(const platform::Weak<platform::GameObject>& object) {
    return object ? object->Transform().anchoredPosition : Vec2{};
}

}  // namespace

// At rest the parts stand wherever the screen has put them; the slide is
// measured from there.
void MainVisualFeature::RememberRest() {
    bottom_ = {BottomPart, RestOf(BottomPart)};
    main_ = {MainPart, RestOf(MainPart)};
    topLeft_ = {TopLeft, RestOf(TopLeft)};
    topRight_ = {TopRight, RestOf(TopRight)};
}

void MainVisualFeature::Click() {
    if (CloseMessages()) return;
    if (k == 0) RememberRest();
    StopRoutine(isActive ? onRoutine_ : offRoutine_);
    isActive = !isActive;
    if (isActive) {
        onRoutine_ = StartRoutine(MoveC(1));
    } else {
        offRoutine_ = StartRoutine(MoveC(0));
    }
}

bool MainVisualFeature::CloseMessages() {
    MessageController* messages = MessageController::Instance();
    if (messages == nullptr) return false;
    if (messages->isActive()) {
        messages->CloseMessage();
        return true;
    }
    if (messages->isActiveParrot()) {
        messages->CloseMessageParrot();
        return true;
    }
    return false;
}

// One step a frame towards the target, by the frame's share of timeMove.
platform::Routine MainVisualFeature::MoveC(float target) {
    while (k != target) {
        co_await platform::NextFrame{};
        const float step =
            timeMove > 0 ? static_cast<float>(platform::GameTime::DeltaTime()) / timeMove : 1;
        k = target > k ? std::min(k + step, target) : std::max(k - step, target);
        Place();
    }
}

// Screen y grows downwards: the bottom part and the picture sink by h.
void MainVisualFeature::Place() {
    SlideY(bottom_, h * k);
    SlideY(main_, h * k);
    SlideX(topLeft_, -SideTravel * k);
    SlideX(topRight_, SideTravel * k);
}

void MainVisualFeature::SlideX(const Part& part, float offset) {
    if (part.object) part.object->Transform().anchoredPosition.x = part.rest.x + offset;
}

void MainVisualFeature::SlideY(const Part& part, float offset) {
    if (part.object) part.object->Transform().anchoredPosition.y = part.rest.y + offset;
}
