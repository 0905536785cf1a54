/*
 * Reads the sizes, fonts, colours and icon of the promotion's look from ui/promo.json into one
 * struct. Callers use Get, which runs Read at the first call and hands out that same object
 * afterwards.
 */
#include "scenes/PromoStyle.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;

PromoStyle PromoStyle::Read() {
    const auto file = DataFile::PathOf("ui/promo.json");
    const DataFile::Json root = DataFile::Read(file);
    const platform::DataSections r(root, file, "promo");
    PromoStyle s;
    s.cardSize = {r.Number("popup", "width"), r.Number("popup", "height")};
    s.cardCorner = r.Number("popup", "corner");
    s.logoSize = r.Number("popup", "logo");
    s.titleFont = r.Number("popup", "titleFont");
    s.textFont = r.Number("popup", "textFont");
    s.buttonSize = {r.Number("popup", "buttonWidth"), r.Number("popup", "buttonHeight")};
    s.buttonFont = r.Number("popup", "buttonFont");
    s.badgeSize = r.Number("badge", "size");
    s.badgeTop = r.Number("badge", "top");
    s.badgeCorner = r.Number("badge", "corner");
    s.badgeFont = r.Number("badge", "font");
    s.badgeLogo = r.Number("badge", "logo");
    s.badgeIcon = r.Picture("badge", "icon");
    s.veil = r.Colour("veil");
    s.card = r.Colour("card");
    s.title = r.Colour("title");
    s.text = r.Colour("text");
    s.button = r.Colour("button");
    s.close = r.Colour("close");
    s.badge = r.Colour("badge");
    s.badgeText = r.Colour("badgeText");
    return s;
}

// If Read throws, the static stays unset, so the next call reads the file again instead of handing
// out a half-filled style.
const PromoStyle& PromoStyle::Get() {
    static const PromoStyle style = Read();
    return style;
}
