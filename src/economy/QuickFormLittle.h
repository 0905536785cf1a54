#pragma once

#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "screen/ScreenRefresh.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform
class LocalizatedText;
class Quick;

// One quick health or mood action on screen: what it costs, what it gives,
// how long until it can be used again, and the button that uses it.
class QuickFormLittle : public platform::Component {
public:
    // The row switches itself off without one.
    Quick* quick = nullptr;

    platform::Weak<platform::Image> Icon;
    platform::Weak<LocalizatedText> Name;
    platform::Weak<platform::Text> Cost;
    platform::Weak<platform::Image> StatImage;
    platform::Weak<platform::Text> StatValue;
    platform::Weak<platform::GameObject> CooldownGO;
    platform::Weak<platform::Slider> CooldownSlider;
    platform::Weak<platform::Text> CooldownText;
    platform::Weak<platform::Button> GetButton;
    platform::Weak<platform::Image> ButtonGetImage;

    std::string SpriteHealth = "icons/health.svg";
    std::string SpriteMood = "icons/mood.svg";
    std::string SpriteActive = "ui/button_get_active.svg";
    std::string SpriteInactive = "ui/button_get_inactive.svg";

    // The rising number that a use leaves behind.
    float riseDistance = 100;
    float riseSeconds = 0.5f;

    // No work is asked for, or the current main work is strong enough.
    // Its waiting time since the last use has passed.
    void CheckButton();
    void ClickButton();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowWaiting(bool waiting);
    void ShowWaitingLeft();
    platform::Routine RiseC(platform::GameObject* badge);
    platform::GameObject* CopyStatBadge() const;

    ScreenRefresh::Marks stale_{[this](unsigned) { CheckButton(); }};
};
