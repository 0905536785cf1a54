/*
 * Fills a PromoStyle from the promotion's JSON style file through a table that ties a section and
 * key to a member, so a layout change needs no change in the builder.
 */
#include "scenes/PromoStyle.h"

#include "platform/data/StyleFile.h"

// A new style field needs a row in this table as well as its declaration. A number field left out
// of the table keeps its initial 0, which as a size makes the widget vanish.
PromoStyle PromoStyle::Read() {
    const platform::StyleFile file("ui/promo.json", "promo");
    PromoStyle s;
    // Keys are told apart by their section: "button" under "popup" fills buttonSize, while
    // "button" under "colors" fills the button's colour. Likewise "logo" is the picture's size on
    // the card in one section and on the badge in another.
    file.Fill(s, {
                     {"popup", "size", &PromoStyle::cardSize},
                     {"popup", "corner", &PromoStyle::cardCorner},
                     {"popup", "logo", &PromoStyle::logoSize},
                     {"popup", "titleFont", &PromoStyle::titleFont},
                     {"popup", "textFont", &PromoStyle::textFont},
                     {"popup", "button", &PromoStyle::buttonSize},
                     {"popup", "buttonFont", &PromoStyle::buttonFont},
                     {"popup", "pad", &PromoStyle::pad},
                     {"popup", "titleGap", &PromoStyle::titleGap},
                     {"popup", "titleHeight", &PromoStyle::titleHeight},
                     {"popup", "textGap", &PromoStyle::textGap},
                     {"popup", "textHeight", &PromoStyle::textHeight},
                     {"popup", "buttonGap", &PromoStyle::buttonGap},
                     {"badge", "size", &PromoStyle::badgeSize},
                     {"badge", "top", &PromoStyle::badgeTop},
                     {"badge", "corner", &PromoStyle::badgeCorner},
                     {"badge", "font", &PromoStyle::badgeFont},
                     {"badge", "logo", &PromoStyle::badgeLogo},
                     {"badge", "icon", &PromoStyle::badgeIcon},
                     {"badge", "labelTop", &PromoStyle::badgeLabelTop},
                     {"badge", "labelSide", &PromoStyle::badgeLabelSide},
                     {"badge", "labelHeight", &PromoStyle::badgeLabelHeight},
                     {"badge", "logoBottom", &PromoStyle::badgeLogoBottom},
                     {"colors", "veil", &PromoStyle::veil},
                     {"colors", "card", &PromoStyle::card},
                     {"colors", "title", &PromoStyle::title},
                     {"colors", "text", &PromoStyle::text},
                     {"colors", "button", &PromoStyle::button},
                     {"colors", "close", &PromoStyle::close},
                     {"colors", "badge", &PromoStyle::badge},
                     {"colors", "badgeText", &PromoStyle::badgeText},
                 });
    return s;
}
