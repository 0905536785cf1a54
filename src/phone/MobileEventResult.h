#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "phone/MobileEventType.h"

// An outcome of a phone event: the contact's line, the service line, and
// what it does to health, mood and money; it may mark the life's story.
class MobileEventResult {
public:
    std::string messageKey;
    // The service line's own text; may be empty (only the changes show).
    std::string serviceKey;
    int changeHealth = 0;
    int changeMood = 0;
    bool needPartOfSalary = false;
    float partOfSalary = 0;
    float changeMoney = 0;
    ::MobileEventType MobileEventType = ::MobileEventType::None;
    // Taken instead with chanceOtherResult percent.
    std::shared_ptr<const MobileEventResult> otherResult;
    int chanceOtherResult = 0;

    // The money change: a fixed sum, or a part of the salary sum of at
    // least 100 either way.
    std::int64_t GetMoney() const;
    // That part of the salary sum, whole coins toward zero; a part written
    // as 0.35 means 35 % even though a float holds a hair less.
    static std::int64_t PartOfSalary(float part);
};
