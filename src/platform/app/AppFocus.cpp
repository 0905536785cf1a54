/*
 * Holds the focus flag and flushes Prefs before listeners hear of a loss.
 */
#include "platform/app/AppFocus.h"

#include "platform/prefs/Prefs.h"

namespace platform {

void AppFocus::Set(bool has) {
    if (has == has_) return;
    // Updated before the event, so a listener that asks Has() gets the new value.
    has_ = has;
    if (!has) Prefs::Flush();
    Changed.Raise(has);
}

void AppFocus::Reset() {
    has_ = true;
    Changed.Clear();
}

}  // namespace platform
