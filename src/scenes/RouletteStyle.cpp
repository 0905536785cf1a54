/*
 * Reads the roulette table's measures, fonts, picture names and field colour from its JSON file.
 * Read makes a default struct, lets StyleFile fill it by a table of section, key and member, and
 * returns it by value. The builder takes its whole layout from these members, so the table below
 * decides which JSON value moves which part of the panel.
 */
#include "scenes/RouletteStyle.h"

#include "platform/data/StyleFile.h"

// The struct is returned only once Fill has finished, so a failure that throws leaves no partly
// read style behind. A call always opens the file anew.
RouletteStyle RouletteStyle::Read() {
    // The path is relative to the data folder.
    const platform::StyleFile file("ui/roulette.json", "roulette");
    using S = RouletteStyle;
    // Until Fill runs the floats are zero, the picture names empty, and the pairs and the colour
    // whatever their own types start with.
    RouletteStyle s;
    // Keys are short here and repeat between sections, so only section and key together name a
    // value: "top" under "info" goes to infoTop, under "chips" to chipsTop. The word "wheel" is
    // both a section of measures and a key under "pictures". A new member needs its line in this
    // list, or it keeps its default without the compiler noticing. Floats, pairs, strings and a
    // colour stand side by side, each read into the type of its member.
    file.Fill(s, {
                     {"table", "size", &S::tableSize},
                     {"table", "top", &S::tableTop},
                     {"table", "rimCorner", &S::tableRimCorner},
                     {"table", "feltCorner", &S::tableFeltCorner},
                     {"table", "feltInset", &S::tableFeltInset},
                     {"table", "margin", &S::tableMargin},
                     {"status", "font", &S::statusFont},
                     {"status", "at", &S::statusAt},
                     {"status", "height", &S::statusHeight},
                     {"wheel", "size", &S::wheelSize},
                     {"wheel", "top", &S::wheelTop},
                     {"wheel", "numberRadius", &S::wheelNumberRadius},
                     {"wheel", "numberFont", &S::wheelNumberFont},
                     {"wheel", "numberSize", &S::wheelNumberSize},
                     {"wheel", "ballSize", &S::wheelBallSize},
                     {"info", "top", &S::infoTop},
                     {"info", "height", &S::infoHeight},
                     {"info", "corner", &S::infoCorner},
                     {"info", "lastWin", &S::infoLastWin},
                     {"info", "sum", &S::infoSum},
                     {"info", "bonus", &S::infoBonus},
                     {"info", "captionFont", &S::infoCaptionFont},
                     {"info", "captionAlpha", &S::infoCaptionAlpha},
                     {"info", "captionAt", &S::infoCaptionAt},
                     {"info", "captionHeight", &S::infoCaptionHeight},
                     {"info", "valueFont", &S::infoValueFont},
                     {"info", "valueTop", &S::infoValueTop},
                     {"info", "valueHeight", &S::infoValueHeight},
                     {"info", "adLeft", &S::infoAdLeft},
                     {"info", "adFont", &S::infoAdFont},
                     {"cells", "top", &S::cellsTop},
                     {"cells", "height", &S::cellsHeight},
                     {"cells", "gap", &S::cellsGap},
                     {"cells", "corner", &S::cellsCorner},
                     {"cells", "font", &S::cellsFont},
                     {"cells", "labelInset", &S::cellsLabelInset},
                     {"cells", "markerSize", &S::cellsMarkerSize},
                     {"cells", "markerRight", &S::cellsMarkerRight},
                     {"cells", "markerFont", &S::cellsMarkerFont},
                     {"cells", "markerInset", &S::cellsMarkerInset},
                     {"chips", "top", &S::chipsTop},
                     {"chips", "size", &S::chipsSize},
                     {"chips", "raise", &S::chipsRaise},
                     {"chips", "rowWidth", &S::chipsRowWidth},
                     {"chips", "spacing", &S::chipsSpacing},
                     {"chips", "font", &S::chipsFont},
                     {"chips", "valueInset", &S::chipsValueInset},
                     {"chips", "startWidth", &S::chipsStartWidth},
                     {"chips", "startDrop", &S::chipsStartDrop},
                     {"close", "size", &S::closeSize},
                     {"close", "offset", &S::closeOffset},
                     {"pictures", "wheel", &S::wheelPicture},
                     {"pictures", "ball", &S::ballPicture},
                     {"pictures", "marker", &S::markerPicture},
                     {"colors", "field", &S::field},
                 });
    return s;
}

const RouletteStyle& RouletteStyle::Get() {
    static const RouletteStyle style = Read();
    return style;
}
