#pragma once

#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform {

// The mediation stand-in's own clock: a component on a persistent object
// that runs its delayed notifications, as the real service's threads would.
class MediationRunner : public Component {
public:
    // The runner of this run, created in the persistent scene when missing.
    static MediationRunner& Get();

    RoutineHandle InitializeLater();
    RoutineHandle LoadLater(std::string unit, double delaySeconds);

private:
    static Routine InitializeRoutine();
    static Routine LoadRoutine(std::string unit, double delaySeconds);
};

}  // namespace platform
