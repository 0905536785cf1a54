/*
 * Reads the finances card's sizes and fonts from their JSON file into a new struct, through a
 * table of section, entry and field. Callers that want the shared copy use Get instead of calling
 * Read again.
 */
#include "scenes/FinancesStyle.h"

#include "platform/data/StyleFile.h"

FinancesStyle FinancesStyle::Read() {
    const platform::StyleFile file("ui/finances.json", "finances");
    using S = FinancesStyle;
    FinancesStyle s;
    // The entries carry the fields' own names, and the sections only group them in the file, so
    // renaming one side means editing the row here. The total's value size is a Vec2 among floats;
    // the field's type in the row says which kind is filled. A new field needs both its
    // declaration and a row, or it stays at its default.
    file.Fill(s, {
                     {"card", "margin", &S::margin},
                     {"card", "cardTop", &S::cardTop},
                     {"card", "cardBottom", &S::cardBottom},
                     {"card", "cardCorner", &S::cardCorner},
                     {"card", "veilAlpha", &S::veilAlpha},
                     {"card", "headerHeight", &S::headerHeight},
                     {"card", "titleLeft", &S::titleLeft},
                     {"card", "closeTop", &S::closeTop},
                     {"card", "closeSize", &S::closeSize},
                     {"lines", "lineHeight", &S::lineHeight},
                     {"lines", "lineGap", &S::lineGap},
                     {"lines", "lineCorner", &S::lineCorner},
                     {"lines", "valueWidth", &S::valueWidth},
                     {"lines", "captionTop", &S::captionTop},
                     {"lines", "captionBottom", &S::captionBottom},
                     {"lines", "nameTop", &S::nameTop},
                     {"lines", "nameBottom", &S::nameBottom},
                     {"total", "totalHeight", &S::totalHeight},
                     {"total", "totalCorner", &S::totalCorner},
                     {"total", "totalValueSize", &S::totalValueSize},
                     {"fonts", "titleFont", &S::titleFont},
                     {"fonts", "nameFont", &S::nameFont},
                     {"fonts", "captionFont", &S::captionFont},
                     {"fonts", "valueFont", &S::valueFont},
                 });
    return s;
}
