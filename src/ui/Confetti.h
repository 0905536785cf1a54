#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}  // namespace platform

// A celebration: shows the confetti object for a few seconds. Keep this
// component on an object that stays active; the confetti object itself is
// normally hidden.
class Confetti : public platform::Component {
public:
    static constexpr double BurstSeconds = 4;

    // The last enabled one, or null when there is none.
    static Confetti* Instance() { return instance_.Get(); }

    platform::Weak<platform::GameObject> confetti;

    // Plays one burst; a burst already playing starts over.
    void StartPlay();

protected:
    void OnEnable() override { instance_ = this; }

private:
    platform::Routine PlayC();

    static inline platform::Weak<Confetti> instance_;
    platform::RoutineHandle playRoutine_;
};
