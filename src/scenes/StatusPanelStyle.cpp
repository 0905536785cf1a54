/*
 * Fills a StatusPanelStyle from its JSON file by way of a table that ties a section and key to a
 * member. Read opens the file, starts from a default style, lets Fill write through the member
 * pointers and returns the result by value. The builder reaches the values through Get and does
 * not call Read itself.
 */
#include "scenes/StatusPanelStyle.h"

#include "platform/data/StyleFile.h"

// A new value needs both a member in the struct and a row in the table below. A member without a
// row is left at its default, which is 0 for a float and an empty string for a picture.
StatusPanelStyle StatusPanelStyle::Read() {
    // The path is relative to the data folder, so this is data/ui/status_panel.json.
    const platform::StyleFile file("ui/status_panel.json", "status panel");
    using S = StatusPanelStyle;
    StatusPanelStyle s;
    // In each row the member pointer also settles the type that is expected: namePlace takes a
    // Vec2, nameFont a float and moneyPicture a string. The sections only group the keys, and the
    // struct itself is flat, so member names must stay unique across all four sections.
    file.Fill(s, {
                     {"stats", "nameFont", &S::nameFont},
                     {"stats", "nameMinFont", &S::nameMinFont},
                     {"stats", "namePlace", &S::namePlace},
                     {"stats", "nameSize", &S::nameSize},
                     {"stats", "chipsLeft", &S::chipsLeft},
                     {"stats", "chipsTop", &S::chipsTop},
                     {"stats", "moneyChipWidth", &S::moneyChipWidth},
                     {"stats", "chipWidth", &S::chipWidth},
                     {"stats", "chipGap", &S::chipGap},
                     {"stats", "chipHeight", &S::chipHeight},
                     {"stats", "chipIconLeft", &S::chipIconLeft},
                     {"stats", "chipIconSize", &S::chipIconSize},
                     {"stats", "valueFont", &S::valueFont},
                     {"stats", "valueMinFont", &S::valueMinFont},
                     {"stats", "valueLeft", &S::valueLeft},
                     {"stats", "valueRight", &S::valueRight},
                     {"clock", "buttonTop", &S::buttonTop},
                     {"clock", "buttonSize", &S::buttonSize},
                     {"clock", "pauseRight", &S::pauseRight},
                     {"clock", "settingsRight", &S::settingsRight},
                     {"clock", "lineFont", &S::lineFont},
                     {"clock", "lineTop", &S::lineTop},
                     {"clock", "lineSize", &S::lineSize},
                     {"clock", "dateLeft", &S::dateLeft},
                     {"clock", "ageLeft", &S::ageLeft},
                     {"clock", "yearsLeftRight", &S::yearsLeftRight},
                     {"clock", "ageBarTop", &S::ageBarTop},
                     {"clock", "ageBarSize", &S::ageBarSize},
                     {"boosts", "boostTop", &S::boostTop},
                     {"boosts", "boostSize", &S::boostSize},
                     {"boosts", "boostIconLeft", &S::boostIconLeft},
                     {"boosts", "boostIconSize", &S::boostIconSize},
                     {"boosts", "boostFont", &S::boostFont},
                     {"boosts", "boostMinFont", &S::boostMinFont},
                     {"boosts", "boostTextLeft", &S::boostTextLeft},
                     {"boosts", "boostTextRight", &S::boostTextRight},
                     {"boosts", "potionLeft", &S::potionLeft},
                     {"boosts", "workTimeLeft", &S::workTimeLeft},
                     {"boosts", "offerFont", &S::offerFont},
                     {"boosts", "offerMinFont", &S::offerMinFont},
                     {"boosts", "offerTextRight", &S::offerTextRight},
                     {"boosts", "adRight", &S::adRight},
                     {"pictures", "moneyPicture", &S::moneyPicture},
                     {"pictures", "healthPicture", &S::healthPicture},
                     {"pictures", "moodPicture", &S::moodPicture},
                     {"pictures", "potionPicture", &S::potionPicture},
                     {"pictures", "workTimePicture", &S::workTimePicture},
                     {"pictures", "adPicture", &S::adPicture},
                 });
    return s;
}
