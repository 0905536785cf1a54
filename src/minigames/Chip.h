#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One chip of the roulette: its stake, shown on it, and the two heights it
// rests at, lower while another is chosen and raised while it is.
class Chip : public platform::Component {
public:
    int bet = 0;
    float lowY = 0;
    float highY = -30;
    platform::Weak<platform::Image> image;
    platform::Weak<platform::Text> valueText;

    void Initiate(int stake);
    void Activate();
    void Deactivate();
    void Click();
    void Alpha(float alpha);
};
