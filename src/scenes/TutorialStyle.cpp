/*
 * Fills a TutorialStyle from the tutorial's data file, entry by entry, and keeps one copy that the
 * tutorial's builder reads through Get.
 */
#include "scenes/TutorialStyle.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;

TutorialStyle TutorialStyle::Read() {
    const auto file = DataFile::PathOf("ui/tutorial.json");
    const DataFile::Json root = DataFile::Read(file);
    const platform::DataSections r(root, file, "tutorial");
    TutorialStyle s;
    s.manPicture = r.Picture("man", "picture");
    // Width and height are separate entries in the file, joined here into one size.
    s.manSize = {r.Number("man", "width"), r.Number("man", "height")};
    s.manLeft = r.Number("man", "left");
    s.manBottom = r.Number("man", "bottom");
    s.handPicture = r.Picture("hint", "picture");
    s.handSize = r.Number("hint", "size");
    s.frameWidth = r.Number("hole", "frameWidth");
    s.slotTextTop = r.Number("slotText", "top");
    s.slotTextSize = {r.Number("slotText", "width"), r.Number("slotText", "height")};
    s.slotTextFont = r.Number("slotText", "font");
    s.frame = r.Colour("frame");
    s.slotBox = r.Colour("slotBox");
    s.slotInk = r.Colour("slotInk");
    return s;
}

// Read at the first call; if reading throws, nothing is kept and the next call tries again.
const TutorialStyle& TutorialStyle::Get() {
    static const TutorialStyle style = Read();
    return style;
}
