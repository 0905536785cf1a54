/*
 * Loads the look of the tutorial layer from ui/tutorial.json. Read opens the file, starts from a
 * TutorialStyle holding the initial values of its members, and lets one table say which entry goes
 * into which member.
 */
#include "scenes/TutorialStyle.h"

#include "platform/data/StyleFile.h"

TutorialStyle TutorialStyle::Read() {
    const platform::StyleFile file("ui/tutorial.json", "tutorial");
    TutorialStyle s;
    // Each row gives a section, a key and the member that receives the value. The names need not
    // match: the hint section fills handPicture and handSize.
    file.Fill(s, {
                     {"man", "picture", &TutorialStyle::manPicture},
                     {"man", "size", &TutorialStyle::manSize},
                     {"man", "left", &TutorialStyle::manLeft},
                     {"man", "bottom", &TutorialStyle::manBottom},
                     {"hint", "picture", &TutorialStyle::handPicture},
                     {"hint", "size", &TutorialStyle::handSize},
                     {"hole", "frameWidth", &TutorialStyle::frameWidth},
                     {"slotText", "top", &TutorialStyle::slotTextTop},
                     {"slotText", "size", &TutorialStyle::slotTextSize},
                     {"slotText", "font", &TutorialStyle::slotTextFont},
                     {"slotText", "corner", &TutorialStyle::slotTextCorner},
                     {"slotText", "inset", &TutorialStyle::slotTextInset},
                     {"colors", "frame", &TutorialStyle::frame},
                     {"colors", "slotBox", &TutorialStyle::slotBox},
                     {"colors", "slotInk", &TutorialStyle::slotInk},
                 });
    return s;
}
