/*
 * Column headings for spending, in the order of the Spend enum.
 */
#include "balance/LifeRecord.h"

const std::array<const char*, LifeRecord::SpendKinds> LifeRecord::SpendNames = {
    "clothes", "car", "home", "food", "family", "pets", "studies", "quick"};
