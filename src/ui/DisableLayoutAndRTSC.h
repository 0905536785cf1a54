#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"

class CustomLayoutGroup;
class RTSizeController;

// Freezes a panel's layout a little while after it starts: by then its rows
// have settled, and the size controller need not measure them every frame.
class DisableLayoutAndRTSC : public platform::Component {
public:
    bool needDisableRTSC = true;
    bool needDisableLayoutGroup = true;
    float secondToDiactivate = 2;

protected:
    void Start() override;
    void Update() override;

private:
    platform::DateTime start_;
    platform::Weak<RTSizeController> rtsc_;
    platform::Weak<CustomLayoutGroup> layoutGroup_;
};
