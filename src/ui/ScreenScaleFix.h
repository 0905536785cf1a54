#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class CanvasScaler;
}

// Picks the screen scaler's match factor from the screen's shape: squat
// screens (tablets, a desktop window pulled wide) fit the height, tall phones
// the width. A window can change shape while the game runs, so it looks again
// whenever the screen size changes.
class ScreenScaleFix : public platform::Component {
public:
    platform::Weak<platform::CanvasScaler> scaler;
    float kTablet = 1;
    float kPhone = 0;
    float ratio = 1.777f;

    // The match factor for a screen of that size.
    float MatchFor(int width, int height) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    int width_ = 0;
    int height_ = 0;
};
