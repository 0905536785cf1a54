/*
 * Adds a section to the state dump that gathers the debug state from several owners when its
 * function runs. The initializer, its console and the panel may each be absent, and every value
 * then falls back to false, zero or null.
 */
#include "services/debug/DebugDump.h"

#include "platform/app/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LogConsole.h"
#include "services/debug/DebugAccess.h"
#include "services/debug/DebugCheatContainer.h"
#include "services/debug/DebugConsoleInitalizer.h"
#include "shell/Settings.h"

using Json = nlohmann::ordered_json;

namespace {

Json Section() {
    // Tested with HasInstance first, so a missing initializer gives null here and is handled
    // below.
    const DebugConsoleInitalizer* initializer =
        DebugConsoleInitalizer::HasInstance() ? DebugConsoleInitalizer::Instance() : nullptr;
    const platform::LogConsole* console = initializer ? initializer->logConsole.Get() : nullptr;
    const auto* panel = platform::SceneManager::FindObjectOfType<DebugCheatContainer>();
    return Json{
        {"open", DebugAccess::IsOpen()},
        {"console_shown", initializer != nullptr && initializer->IsConsoleShown()},
        {"console_lines", console ? console->RowCount() : 0},
        {"combination", panel ? Json(panel->Combination()) : Json(nullptr)},
        {"listening", panel != nullptr && panel->IsListening()},
        {"cheat", Settings::IsCheat()},
    };
}

}  // namespace

// Registers the function itself, not a value, so the section can report the state at the time of
// the dump.
void DebugDump::Register() { platform::StateDump::AddSection("debug", &Section); }
