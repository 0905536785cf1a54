/*
 * Turns presses of three buttons into a fixed-length string of digits and compares it with the
 * configured code after each press. Awake connects the buttons, OnEnable clears what was entered,
 * and a match opens DebugAccess and the console before disconnecting everything. Since the
 * connections are made only in Awake, enabling the panel again after a match does not make it
 * listen.
 */
#include "services/debug/DebugCheatContainer.h"

#include "platform/log/DebugLog.h"
#include "platform/services/ServicesConfig.h"
#include "platform/widgets/Button.h"
#include "services/debug/DebugAccess.h"
#include "services/debug/DebugConsoleInitalizer.h"

const std::string& DebugCheatContainer::RightCombination() {
    return platform::ServicesConfig::Current().debugUnlockCode;
}

void DebugCheatContainer::Awake() {
    const std::array<platform::Weak<platform::Button>*, 3> buttons{&_leftButton, &_centerButton,
                                                                   &_rightButton};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        platform::Button* button = buttons[i]->Get();
        // A missing button leaves its handler unconnected, and the others keep their digits: the
        // right one is still 3.
        if (button == nullptr) continue;
        const int digit = static_cast<int>(i) + 1;
        handlers_[i] = button->onClick.Connect(this, [this, digit] { SetValue(digit); });
    }
}

void DebugCheatContainer::OnEnable() { _combination = DefaultCombination; }

void DebugCheatContainer::OnDestroy() { RemoveHandlers(); }

void DebugCheatContainer::RemoveHandlers() {
    for (platform::Connection& handler : handlers_) handler.Disconnect();
}

bool DebugCheatContainer::IsListening() const {
    for (const platform::Connection& handler : handlers_) {
        if (handler.Connected()) return true;
    }
    return false;
}

// The digit is not logged: the log must not spell out the code.
void DebugCheatContainer::SetValue(int digit) {
    const std::size_t length = _combination.size();
    // The oldest digit falls off the end, so the length never changes and only a code of that same
    // length can match. Pressing 1 and then 2 leaves 21 at the front.
    _combination = (std::to_string(digit) + _combination).substr(0, length);
    platform::DebugLog::Info("Debug panel: a button was pressed");
    Check();
}

void DebugCheatContainer::Check() {
    if (_combination != RightCombination()) return;
    // Opened before the console is shown, since the key that toggles the console answers only
    // while the aids are open.
    DebugAccess::Open();
    DebugConsoleInitalizer::Instance()->ActivateLogConsole(true);
    RemoveHandlers();
}
