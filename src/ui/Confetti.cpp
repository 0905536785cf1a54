#include "ui/Confetti.h"

#include "platform/scene/GameObject.h"

void Confetti::StartPlay() {
    StopRoutine(playRoutine_);
    playRoutine_ = StartRoutine(PlayC());
}

platform::Routine Confetti::PlayC() {
    if (confetti) {
        // Off and on again, so a second burst throws its pieces afresh.
        confetti->SetActive(false);
        confetti->SetActive(true);
    }
    co_await platform::WaitForSeconds{BurstSeconds};
    if (confetti) confetti->SetActive(false);
}
