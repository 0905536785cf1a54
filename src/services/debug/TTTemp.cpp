/*
 * Polls the shortcut keys each frame while a TimeController exists.
 */
#include "services/debug/TTTemp.h"

#include "core/TimeController.h"
#include "services/debug/DebugAccess.h"

void TTTemp::Update() {
    if (!TimeController::HasInstance()) return;
    for (const Shortcut& shortcut : Shortcuts) {
        // When several keys go down in one frame, the later entry in Shortcuts wins.
        if (DebugAccess::KeyDown(shortcut.key)) TimeController::Instance()->_secondForDay = shortcut.secondForDay;
    }
}
