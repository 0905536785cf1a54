/*
 * Counts the update before running the callback, so the callback finds its own run included in
 * updates(). An empty callback is allowed and leaves only the counting.
 */
#include "support/UpdateHook.h"

namespace testsupport {

UpdateHook::UpdateHook(std::function<void(UpdateHook&)> onUpdate)
    : onUpdate_(std::move(onUpdate)) {}

void UpdateHook::Update() {
    ++updates_;
    if (onUpdate_) onUpdate_(*this);
}

}  // namespace testsupport
