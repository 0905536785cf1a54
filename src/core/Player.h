#pragma once

#include "core/Singleton.h"
#include "platform/events/Event.h"

// The life being played: its stats, dates and boosts.
class Player : public Singleton<Player> {
public:
    static inline platform::Event<> MoneyChanged;
    static inline platform::Event<> HealthChanged;
    static inline platform::Event<> MoodChanged;
    static inline platform::Event<> HeadChanged;
    static inline platform::Event<> LifePotionStatusChanged;
    static inline platform::Event<> WorkTimeStatusChanged;
};
