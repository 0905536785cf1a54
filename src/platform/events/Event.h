#pragma once

#include "platform/events/EventSource.h"

namespace platform {

// An event anyone may raise: a widget's own signals (a button's click), and
// the outside services' callbacks, which the platform layer and tests raise.
template <class... Args>
class Event : public EventSource<Args...> {
public:
    void Raise(Args... args) { this->Fire(args...); }
};

}  // namespace platform
