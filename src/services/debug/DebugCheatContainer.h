#pragma once

#include <array>
#include <string>

#include "platform/events/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Button;
}  // namespace platform

// Three inconspicuous buttons that enter the digits 1, 2 and 3. Each press
// is put in front of the last ten, so the unlocking code is entered from its
// last digit back; the right code opens the log console and the debug aids,
// and the buttons stop listening until the panel is made again.
class DebugCheatContainer : public platform::Component {
public:
    static constexpr const char* DefaultCombination = "0000000000";

    platform::Weak<platform::Button> _leftButton;
    platform::Weak<platform::Button> _centerButton;
    platform::Weak<platform::Button> _rightButton;

    // The unlocking code of the services settings.
    static const std::string& RightCombination();

    void SetValue(int digit);
    const std::string& Combination() const { return _combination; }
    bool IsListening() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Check();
    void RemoveHandlers();

    std::string _combination = DefaultCombination;
    std::array<platform::Connection, 3> handlers_;
};
