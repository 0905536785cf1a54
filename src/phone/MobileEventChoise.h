#pragma once

#include <memory>
#include <string>

#include "phone/MobileEventResult.h"

// A contact's question with two answers; each answer either ends with an
// outcome or goes on to a follow-up question. Ignoring it has an outcome too.
class MobileEventChoise {
public:
    std::string messageKey;
    // The part of the salary sum shown in the question as "{0}".
    float partOfSalary = 0;
    std::string aNameKey;
    std::string bNameKey;
    // The player's reply lines; an empty one adds no line.
    std::string aMessageKey;
    std::string bMessageKey;
    std::shared_ptr<const MobileEventChoise> aChoise;
    std::shared_ptr<const MobileEventChoise> bChoise;
    std::shared_ptr<const MobileEventResult> aResult;
    std::shared_ptr<const MobileEventResult> bResult;
    std::shared_ptr<const MobileEventResult> ignoreResult;

    // The follow-up after answer 1 or 2, null when that answer ends it.
    const MobileEventChoise* FollowUp(int variant) const;
    // The outcome of answer 1, 2 or 3 (ignored).
    const MobileEventResult* Result(int variant) const;
    const std::string& ReplyKey(int variant) const;
    const std::string& NameKey(int variant) const { return variant == 1 ? aNameKey : bNameKey; }
};
