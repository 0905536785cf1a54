/*
 * Start launches a routine that waits, shows the registered panels away from view, waits again and
 * puts them back. StopIt can cut in during either wait: neeedStop ends the first one, isActive
 * tells it to undo the second.
 */
#include "screen/AntiFreeze.h"

#include "platform/scene/GameObject.h"

using namespace platform;

void AntiFreeze::Start() {
    warmUp_ = StartRoutine(WarmUpC());
}

void AntiFreeze::StopIt() {
    if (!HasInstance()) return;
    AntiFreeze* self = Instance();
    self->neeedStop = true;
    if (!self->isActive) return;
    // Stopped before PutBack; otherwise the routine would wake later and hide panels again, even
    // one opened meanwhile.
    self->StopRoutine(warmUp_);
    self->PutBack();
}

void AntiFreeze::ShowOffScreen() {
    for (AntiFreezeData& entry : AntiFreezeDatas) {
        if (GameObject* rect = entry.rect.Get()) {
            entry.oldPosition = rect->Transform().anchoredPosition;
            rect->Transform().anchoredPosition = {10000, 0};
        }
        if (GameObject* root = entry.root.Get()) root->SetActive(true);
    }
    isActive = true;
}

void AntiFreeze::PutBack() {
    for (const AntiFreezeData& entry : AntiFreezeDatas) {
        if (GameObject* rect = entry.rect.Get())
            rect->Transform().anchoredPosition = entry.oldPosition;
        if (GameObject* root = entry.root.Get()) root->SetActive(false);
    }
    isActive = false;
}

Routine AntiFreeze::WarmUpC() {
    co_await WaitForSeconds{waitTimeBefore};
    if (neeedStop) co_return;
    ShowOffScreen();
    co_await WaitForSeconds{waitTime};
    PutBack();
}
