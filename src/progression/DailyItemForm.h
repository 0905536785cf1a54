#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

// One day of the reward calendar: what it gives, and the claim button shown
// while it sits enlarged in the middle.
class DailyItemForm : public platform::Component {
public:
    platform::Weak<platform::GameObject> Holder;
    platform::Weak<platform::Image> BackImage;
    platform::Weak<platform::Button> GetButton;
    platform::Weak<platform::Text> StatValueText;
    platform::Weak<platform::Text> MoneyValueText;
    platform::Weak<platform::GameObject> StatHolder;
    platform::Weak<platform::GameObject> MoneyHolder;
    // The parrot day only.
    platform::Weak<platform::GameObject> ParrotImage;

    void Initiate(int stat, std::int64_t money);
    void Get();
};
