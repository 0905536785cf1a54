#pragma once

// The look of an offer row: not reachable yet, the current choice, or left
// behind. Stored and compared numerically.
enum class FormState : int {
    Unknown = -1,
    Future = 0,
    Active = 1,
    Past = 2,
};
