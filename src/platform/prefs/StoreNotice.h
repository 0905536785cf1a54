#pragma once

#include <string>

namespace platform {

// What the player is told about the saves at start; the game words it in
// the player's language.
struct StoreNotice {
    enum class Kind {
        None,
        NotSaved,   // the saves could not be read or the folder used: nothing is kept
        ReadOnly,   // read, but not written until the folder can be written again
        Recovered,  // damaged: set aside, what could be read came back
        SetAside,   // not a store of ours: set aside, a new one started
    };
    Kind kind = Kind::None;
    std::string subject;  // the file or folder concerned
    std::string aside;    // the name it was set aside under
};

}  // namespace platform
