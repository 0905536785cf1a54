#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Finds what a person would see as broken layout on the visible screen:
// texts whose lines do not fit their box ("wrapped": a one-line box whose
// text wrapped or a word cut between characters; "cut": lines taller or
// wider than the box; "outside": drawn past the panel it sits on) and
// texts or buttons that overlap ("overlap") where neither covers the other
// on purpose. Something drawn on a panel of its own over the other (a
// pop-up, a veil, a later row) covers it on purpose; so does a parent its
// child. Sizes are in layout units; the dump's "layout" section.
class LayoutCheck {
public:
    static nlohmann::ordered_json Run();
};

}  // namespace platform
