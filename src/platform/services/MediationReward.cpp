/*
 * Joins amount and label unchanged, without forming a plural.
 */
#include "platform/services/MediationReward.h"

namespace platform {

std::string MediationReward::ToString() const {
    return "Reward: " + std::to_string(amount) + " " + label;
}

}  // namespace platform
