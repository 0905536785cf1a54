#pragma once

// The table a lookup searches first; None searches all of them in merge order.
enum class LocalizeType {
    None = -1,
    Common = 0,
    GetPhraze = 1,
    Goals = 2,
    Items = 3,
    Mobile = 4,
    Tutor = 5,
    Names = 6,
};
