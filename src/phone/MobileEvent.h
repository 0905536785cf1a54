#pragma once

#include <memory>
#include <string>

#include "phone/MobileEventChoise.h"
#include "phone/MobileEventResult.h"
#include "platform/time/DateTime.h"

class MobileUser;

// One event of a contact: a question (choice) or a direct outcome, with
// its timing and its state in the current life.
class MobileEvent {
public:
    static constexpr int NoAnswer = -1;
    static constexpr int Ignored = 3;

    // Names the event in diagnostics and data errors.
    std::string name;
    MobileUser* user = nullptr;
    std::shared_ptr<const MobileEventChoise> mobileEventChoise;
    std::shared_ptr<const MobileEventResult> mobileEventResult;
    bool isAvailable = true;
    bool IsPositive = false;
    int dayToChoise = 3;
    platform::DateTime lastEventDate;
    int cooldown = 0;
    platform::DateTime dateStart;
    int answer1 = NoAnswer;
    int answer2 = NoAnswer;
    bool isActive = false;
    bool wasHappened = false;

    bool IsChoice() const { return mobileEventChoise != nullptr; }
    // The question whose buttons show now: the follow-up once the first
    // answer led to one.
    const MobileEventChoise* PendingQuestion() const;
    // Counted in whole days: a question put on the 1st for 3 days expires as
    // the 4th begins.
    platform::DateTime Deadline() const { return dateStart.Date().AddDays(dayToChoise); }
};
