#pragma once

#include <utility>

#include "platform/events/EventSource.h"

namespace platform {

struct RaiseAsOwner;

// An event only its owner raises; anyone may listen. The compiler stops a
// screen from announcing a change that the owner did not make.
template <class Owner, class... Args>
class OwnedEvent : public EventSource<Args...> {
    friend Owner;
    friend struct RaiseAsOwner;

    void Raise(Args... args) { this->Fire(args...); }
};

// For tests alone, which stand in for an owner to simulate what it does (a
// check of the build keeps it out of the game's sources).
struct RaiseAsOwner {
    template <class Owner, class... Args, class... Given>
    static void Raise(OwnedEvent<Owner, Args...>& event, Given&&... args) {
        event.Raise(std::forward<Given>(args)...);
    }
};

}  // namespace platform
