#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}

// Sizes its rectangle to the sum of a set of child rectangles, or to the
// largest of them, and then asks the controller of its parent to check, so
// a change ripples up the hierarchy within the frame.
class RTSizeController : public platform::Component {
public:
    // The object whose rectangle is resized; its own when not set.
    platform::Weak<platform::GameObject> MyRT;
    platform::Weak<RTSizeController> par;

    bool checkAllChild = false;
    bool checkOnlyChilds = false;
    bool checkTheBiggestChild = false;
    std::vector<platform::Weak<platform::GameObject>> ChildsRTToCheck;

    bool needCheckWidth = false;
    bool needCheckHeight = false;
    float spacing = 0;
    float additionalLength = 0;
    float minSize = 0;
    // 0 or less: no maximum.
    float maxSize = 0;

    bool checkEveryUpdate = true;
    float secondsDelay = 0.5f;
    float seconds = 0;

    std::vector<platform::Weak<platform::GameObject>> RT_All;
    std::vector<platform::Weak<platform::GameObject>> RT_ToWatch;
    std::vector<float> sizes;

    void Init();
    void Check();
    void Resize();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool ChecksAnAxis() const { return needCheckWidth || needCheckHeight; }
    platform::GameObject& Target() const;
    bool IsShown(const platform::GameObject& object) const;
    float MeasuredSize(const platform::GameObject& object) const;
    bool IsWatched(const platform::GameObject* object) const;
    // Lost: a watched rectangle is gone, so checking stops until Init.
    enum class Watch { Same, Changed, Lost };
    Watch WatchedSet() const;
};
