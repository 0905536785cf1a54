#pragma once

#include <vector>

#include "platform/events/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One betting cell of the table: what a winning stake is multiplied by,
// the pocket numbers it covers, its glow for the hint and the chip marker
// shown on it while it is chosen.
class RouletteCell : public platform::Component {
public:
    int xBet = 2;
    std::vector<int> numbers;
    platform::Weak<platform::Image> glow;
    platform::Weak<platform::GameObject> marker;
    platform::Weak<platform::Image> markerImage;
    platform::Weak<platform::Text> markerText;

    bool Covers(int number) const;
    void Activate();
    void Deactivate();
    void Visual();
    void Click();
    void Glow(float alpha);

private:
    platform::Connection chipChanged_;
};
