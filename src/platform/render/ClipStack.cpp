/*
 * Cuts each pushed rectangle to the current one, and never pops the bottom entry.
 */
#include "platform/render/ClipStack.h"

namespace platform {

void ClipStack::Reset(Rect frame) { stack_.assign(1, frame); }

void ClipStack::Push(Rect rect) { stack_.push_back(Current().Intersect(rect)); }

bool ClipStack::Pop() {
    if (stack_.size() == 1) return false;
    stack_.pop_back();
    return true;
}

}  // namespace platform
