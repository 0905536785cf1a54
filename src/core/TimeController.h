#pragma once

#include "core/Singleton.h"
#include "platform/events/Event.h"

// Makes the life's time pass.
class TimeController : public Singleton<TimeController> {
public:
    static inline platform::Event<> TimeChanged;
    static inline platform::Event<> DayChanged;
    static inline platform::Event<> MonthChanged;
};
