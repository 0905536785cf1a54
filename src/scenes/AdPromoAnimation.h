#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// The advertisement's own little film: a coin that bounces on the piggy
// bank's back, spinning as it flies, a title that throbs and sparkles that
// twinkle. Runs in real time, like the video it stands for.
class AdPromoAnimation : public platform::Component {
public:
    platform::Weak<platform::GameObject> coin;
    platform::Weak<platform::GameObject> title;
    std::vector<platform::Weak<platform::Image>> sparkles;

    // The coin's resting place, in layout units; the rest of the film's
    // figures come from the advertisement's look.
    float coinRestY = 0;

protected:
    void Update() override;

private:
    void MoveCoin(float phase);
    void ThrobTitle();
    void Twinkle();

    double time_ = 0;
};
