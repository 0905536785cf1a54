#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The menu's own loading overlay: a black veil and its labels fade in on
// game time while the dots cycle.
class MenuSceneLoadAnim : public platform::Component {
public:
    platform::Weak<platform::Image> BlingImage;
    platform::Weak<platform::Text> LoadingText;
    platform::Weak<platform::Text> PointText;
    float maxT = 0.5f;
    float maxA = 0.85f;
    float pointDelay = 0.3f;

protected:
    void Start() override;

private:
    platform::Routine FadeC();
    platform::Routine PointsC();
    void SetOpacity(float fraction);
};
