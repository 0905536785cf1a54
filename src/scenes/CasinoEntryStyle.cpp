/*
 * Loads the look of the two casino open buttons and their greyed twins from one style file. Both
 * buttons share the same measurements and differ in their picture, so a change under "button"
 * moves the slot and the roulette button alike.
 */
#include "scenes/CasinoEntryStyle.h"

#include "platform/data/StyleFile.h"

CasinoEntryStyle CasinoEntryStyle::Read() {
    const platform::StyleFile file("ui/casino_entry.json", "casino entry");
    using S = CasinoEntryStyle;
    CasinoEntryStyle s;
    // Rows pair a section and key with a field; the three "locked" colours apply to the greyed
    // twin, while the open face takes its colours from CasinoStyle.
    file.Fill(s, {
                     {"button", "size", &S::buttonSize},
                     {"button", "top", &S::buttonTop},
                     {"button", "corner", &S::buttonCorner},
                     {"button", "iconAt", &S::buttonIconAt},
                     {"button", "iconSize", &S::buttonIconSize},
                     {"button", "labelFont", &S::buttonLabelFont},
                     {"button", "labelAt", &S::buttonLabelAt},
                     {"button", "labelHeight", &S::buttonLabelHeight},
                     {"button", "lockSize", &S::buttonLockSize},
                     {"button", "lockRight", &S::buttonLockRight},
                     {"button", "lockTop", &S::buttonLockTop},
                     {"pictures", "slot", &S::slotPicture},
                     {"pictures", "roulette", &S::roulettePicture},
                     {"pictures", "lock", &S::lockPicture},
                     {"colors", "locked", &S::locked},
                     {"colors", "lockedLabel", &S::lockedLabel},
                     {"colors", "lockedIcon", &S::lockedIcon},
                 });
    return s;
}
