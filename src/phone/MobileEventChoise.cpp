/*
 * Maps an answer number to the question's follow-up, outcome or reply line, 1 being answer a and 2
 * answer b.
 */
#include "phone/MobileEventChoise.h"

namespace {

// ReplyKey returns a reference, so its empty key has to outlive the call.
const std::string NoReply;

}  // namespace

const MobileEventChoise* MobileEventChoise::FollowUp(int variant) const {
    if (variant == 1) return aChoise.get();
    if (variant == 2) return bChoise.get();
    return nullptr;
}

// A number other than 1 and 2 gives the ignored outcome.
const MobileEventResult* MobileEventChoise::Result(int variant) const {
    if (variant == 1) return aResult.get();
    if (variant == 2) return bResult.get();
    return ignoreResult.get();
}

const std::string& MobileEventChoise::ReplyKey(int variant) const {
    if (variant == 1) return aMessageKey;
    if (variant == 2) return bMessageKey;
    return NoReply;
}
