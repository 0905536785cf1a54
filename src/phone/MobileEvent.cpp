/*
 * Picks the question an event is waiting on, falling back to the first one when the recorded
 * answer has no follow-up.
 */
#include "phone/MobileEvent.h"

const MobileEventChoise* MobileEvent::PendingQuestion() const {
    if (!mobileEventChoise) return nullptr;
    if (answer1 < 1) return mobileEventChoise.get();
    const MobileEventChoise* followUp = mobileEventChoise->FollowUp(answer1);
    return followUp != nullptr ? followUp : mobileEventChoise.get();
}
