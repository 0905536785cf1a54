/*
 * Loads the layout of the archive cards and the story panel from one style file. Read makes a
 * default struct, has Fill store the values named in its table and returns the result by value.
 * The table is the single link between the names in the file and the fields, so renaming either
 * side means editing its row too.
 */
#include "scenes/ArchiveStyle.h"

#include "platform/data/StyleFile.h"

ArchiveStyle ArchiveStyle::Read() {
    // A local is enough: the struct holds plain numbers, sizes and colours, and they are filled in
    // before Read returns.
    const platform::StyleFile file("ui/archive.json", "archive");
    using S = ArchiveStyle;
    // Floats start at zero, so a field left out of the table stays zero and its part may end up
    // without size.
    ArchiveStyle s;
    // The section tells equal keys apart: "nameFont" goes to wonNameFont under "won", to
    // lostNameFont under "lost" and to storyNameFont under "story". Field names do not follow one
    // pattern, since "inset" under "card" fills plain inset and "height" under "rows" fills
    // rowHeight, so look a field up here before changing its value in the file. The member's type
    // must suit the entry: cardSize takes a pair, while cupSize takes one number.
    file.Fill(s, {
                     {"card", "size", &S::cardSize},
                     {"card", "corner", &S::cardCorner},
                     {"card", "inset", &S::inset},
                     {"card", "titleFont", &S::titleFont},
                     {"card", "titleTop", &S::titleTop},
                     {"card", "titleHeight", &S::titleHeight},
                     {"card", "listBottom", &S::listBottom},
                     {"list", "biographyFont", &S::biographyFont},
                     {"list", "lineSpacing", &S::lineSpacing},
                     {"list", "headingFont", &S::headingFont},
                     {"rows", "height", &S::rowHeight},
                     {"rows", "corner", &S::rowCorner},
                     {"rows", "iconAt", &S::rowIconAt},
                     {"rows", "iconSize", &S::rowIconSize},
                     {"rows", "nameLeft", &S::rowNameLeft},
                     {"rows", "namePad", &S::rowNamePad},
                     {"rows", "font", &S::rowFont},
                     {"buttons", "font", &S::buttonFont},
                     {"buttons", "gap", &S::buttonGap},
                     {"buttons", "height", &S::buttonHeight},
                     {"buttons", "menuWidth", &S::menuWidth},
                     {"buttons", "deleteWidth", &S::deleteWidth},
                     {"won", "listTop", &S::wonListTop},
                     {"won", "cupTop", &S::cupTop},
                     {"won", "cupSize", &S::cupSize},
                     {"won", "nameFont", &S::wonNameFont},
                     {"won", "nameTop", &S::wonNameTop},
                     {"won", "nameHeight", &S::wonNameHeight},
                     {"lost", "listTop", &S::lostListTop},
                     {"lost", "headTop", &S::headTop},
                     {"lost", "headSize", &S::headSize},
                     {"lost", "headInset", &S::headInset},
                     {"lost", "textLeft", &S::textLeft},
                     {"lost", "nameFont", &S::lostNameFont},
                     {"lost", "nameTop", &S::lostNameTop},
                     {"lost", "nameSize", &S::lostNameSize},
                     {"lost", "captionFont", &S::captionFont},
                     {"lost", "captionWidth", &S::captionWidth},
                     {"lost", "lineHeight", &S::lineHeight},
                     {"lost", "bornTop", &S::bornTop},
                     {"lost", "diedTop", &S::diedTop},
                     {"lost", "dateFont", &S::dateFont},
                     {"lost", "dateWidth", &S::dateWidth},
                     {"lost", "picturesTop", &S::picturesTop},
                     {"lost", "pictureSize", &S::pictureSize},
                     {"story", "nameFont", &S::storyNameFont},
                     {"story", "nameMinFont", &S::storyNameMinFont},
                     {"story", "nameTop", &S::storyNameTop},
                     {"story", "nameHeight", &S::storyNameHeight},
                     {"story", "contentTop", &S::storyContentTop},
                     {"story", "captionGap", &S::storyCaptionGap},
                     {"story", "closeWidth", &S::storyCloseWidth},
                     {"colors", "wonTitle", &S::wonTitle},
                     {"colors", "wonRow", &S::wonRow},
                 });
    return s;
}

const ArchiveStyle& ArchiveStyle::Get() {
    static const ArchiveStyle style = Read();
    return style;
}
