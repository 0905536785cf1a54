#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"

namespace platform {
class GameObject;
}

// Shows the heavy panels once far off-screen right after the scene starts,
// so that their first real opening finds their texts already drawn.
// Opening a sub-tab cuts the warm-up short.
class AntiFreeze : public Singleton<AntiFreeze> {
public:
    struct AntiFreezeData {
        // The panel root, normally hidden, and the rectangle that moves away.
        platform::Weak<platform::GameObject> root;
        platform::Weak<platform::GameObject> rect;
        platform::Vec2 oldPosition{};
    };

    std::vector<AntiFreezeData> AntiFreezeDatas;
    float waitTimeBefore = 0.15f;
    float waitTime = 0.15f;
    bool isActive = false;
    bool neeedStop = false;

    static void StopIt();

protected:
    void Start() override;

private:
    void ShowOffScreen();
    void PutBack();
    platform::Routine WarmUpC();

    static inline platform::RoutineHandle warmUp_;
};
