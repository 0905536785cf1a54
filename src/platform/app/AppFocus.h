#pragma once

#include "platform/events/Event.h"

namespace platform {

// Whether the game's window has the player's attention. The window loop and
// the headless driver are the only sources; services listen to Changed.
class AppFocus {
public:
    static inline Event<bool> Changed;  // true = gained, false = lost

    static bool Has() { return has_; }
    // Raises Changed only on a real change; a loss also commits the store.
    static void Set(bool has);
    static void Reset();

private:
    static inline bool has_ = true;
};

}  // namespace platform
