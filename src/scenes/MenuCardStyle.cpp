/*
 * Fills MenuCardStyle from its JSON file through a table that pairs a section and a key with a
 * member. Callers reach the values through Get(), which the struct inherits from LoadedOnce, and
 * not by calling Read themselves.
 */
#include "scenes/MenuCardStyle.h"

#include "platform/data/StyleFile.h"

// Builds the style in a local value and returns it complete. The path is relative to the data
// folder.
MenuCardStyle MenuCardStyle::Read() {
    const platform::StyleFile file("ui/menu_card.json", "menu card");
    using S = MenuCardStyle;
    MenuCardStyle s;
    // Each row names the section, the key in it and the member that receives the value; the row
    // for "head" and "size" fills headSize. Both names are needed, since "size" also occurs under
    // "card", "button" and "pictures". A new member needs a row here as well as its declaration:
    // without one a float stays at the 0 it starts with, and a width or font of 0 leaves nothing
    // to see. Renaming a key means changing the JSON file in the same step.
    file.Fill(s, {
                     {"card", "size", &S::size},
                     {"card", "corner", &S::corner},
                     {"card", "margin", &S::margin},
                     {"card", "textLeft", &S::textLeft},
                     {"card", "lineHeight", &S::lineHeight},
                     {"card", "captionFont", &S::captionFont},
                     {"card", "captionWidth", &S::captionWidth},
                     {"head", "size", &S::headSize},
                     {"head", "inset", &S::headInset},
                     {"name", "font", &S::nameFont},
                     {"name", "minFont", &S::nameMinFont},
                     {"name", "top", &S::nameTop},
                     {"name", "width", &S::nameWidth},
                     {"name", "height", &S::nameHeight},
                     {"age", "top", &S::ageTop},
                     {"age", "font", &S::ageFont},
                     {"age", "width", &S::ageWidth},
                     {"corner", "buttonSize", &S::cornerButton},
                     {"corner", "storyRight", &S::storyRight},
                     {"chips", "top", &S::chipTop},
                     {"chips", "height", &S::chipHeight},
                     {"chips", "corner", &S::chipCorner},
                     {"chips", "iconInset", &S::chipIconInset},
                     {"chips", "iconSize", &S::chipIconSize},
                     {"chips", "valueLeft", &S::chipValueLeft},
                     {"chips", "valuePad", &S::chipValuePad},
                     {"chips", "font", &S::chipFont},
                     {"chips", "minFont", &S::chipMinFont},
                     {"chips", "moneyWidth", &S::moneyWidth},
                     {"chips", "healthLeft", &S::healthLeft},
                     {"chips", "moodLeft", &S::moodLeft},
                     {"chips", "statWidth", &S::statWidth},
                     {"button", "left", &S::buttonLeft},
                     {"button", "size", &S::buttonSize},
                     {"button", "font", &S::buttonFont},
                     {"button", "minFont", &S::buttonMinFont},
                     {"button", "rise", &S::buttonRise},
                     {"archive", "bornTop", &S::bornTop},
                     {"archive", "diedTop", &S::diedTop},
                     {"archive", "dateFont", &S::dateFont},
                     {"archive", "dateWidth", &S::dateWidth},
                     {"unreadable", "font", &S::unreadableFont},
                     {"unreadable", "top", &S::unreadableTop},
                     {"unreadable", "height", &S::unreadableHeight},
                     {"pictures", "size", &S::pictureSize},
                     {"pictures", "step", &S::pictureStep},
                     {"pictures", "top", &S::picturesTop},
                     {"colors", "won", &S::won},
                 });
    return s;
}
