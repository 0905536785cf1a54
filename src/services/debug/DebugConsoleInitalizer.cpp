/*
 * Keeps one log console across scenes and switches its surface on and off. The first instance
 * makes the console from the template, if there is one; otherwise ActivateLogConsole looks for one
 * in the scene when first needed. Update handles the toggle key and the back key each frame.
 */
#include "services/debug/DebugConsoleInitalizer.h"

#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Template.h"
#include "platform/services/LogConsole.h"
#include "services/debug/DebugAccess.h"

using platform::LogConsole;

void DebugConsoleInitalizer::OnSetMeInstance() {
    platform::SceneManager::DontDestroyOnLoad(&gameObject());
    if (logConsoleTemplate == nullptr) return;
    // Made under this object, so the console stays through scene changes with it.
    platform::GameObject* made = logConsoleTemplate->Instantiate(gameObject());
    logConsole = made->GetComponentInChildren<LogConsole>(true);
    ActivateLogConsole(false);
}

void DebugConsoleInitalizer::OnFindOtherInstance() { platform::Destroy(&gameObject()); }

void DebugConsoleInitalizer::ActivateLogConsole(bool isActivated) {
    // Searched again on every call while none is held, so a console that appears later is still
    // found.
    if (logConsole.Get() == nullptr) logConsole = platform::SceneManager::FindObjectOfType<LogConsole>();
    LogConsole* console = logConsole.Get();
    if (console == nullptr) return;
    if (!console->HasSurface()) {
        platform::DebugLog::Warning("Log console has no drawing surface and cannot be activated");
        return;
    }
    console->SetSurfaceShown(isActivated);
}

// Looks only at the console already held and does not search, so one not yet found counts as
// hidden and the first toggle asks to show it.
bool DebugConsoleInitalizer::IsConsoleShown() const {
    const LogConsole* console = logConsole.Get();
    return console != nullptr && console->IsSurfaceShown();
}

bool DebugConsoleInitalizer::ConsoleShown() { return HasInstance() && Instance()->IsConsoleShown(); }

void DebugConsoleInitalizer::Update() {
    if (DebugAccess::KeyDown(ToggleKey)) ActivateLogConsole(!IsConsoleShown());
    // The order of the test matters: the back key is taken only while the console is shown, and
    // otherwise stays for other screens.
    if (IsConsoleShown() && platform::Input::TakeBackKey()) ActivateLogConsole(false);
}
