#pragma once

#include <memory>

#include "core/Singleton.h"
#include "platform/scene/Object.h"

namespace platform {
class LogConsole;
class Template;
}  // namespace platform

// Makes the in-game log console, hidden, and shows or hides it. It lives for
// the whole run; one made by a later scene removes itself.
class DebugConsoleInitalizer : public Singleton<DebugConsoleInitalizer> {
public:
    // Shows and hides the console once the debug aids are open (an SDL key code).
    static constexpr int ToggleKey = '`';

    // May be none: then a console already in the scene is used, if any.
    std::shared_ptr<const platform::Template> logConsoleTemplate;
    platform::Weak<platform::LogConsole> logConsole;

    void ActivateLogConsole(bool isActivated);
    bool IsConsoleShown() const;
    // The console is over everything: while shown it takes the back key.
    static bool ConsoleShown();

protected:
    void OnSetMeInstance() override;
    void OnFindOtherInstance() override;
    void Update() override;
};
