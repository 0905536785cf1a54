/*
 * Reads the style file of the item rows and the item card into one ItemFormStyle value. Read fills
 * the plain fields of the row, card, colour and sprite groups from tables that pair a section and
 * key with a member pointer, and takes the fixed-size arrays by calls of their own. ReadLines then
 * adds the requirement lines. The requirement for cars comes last and is parsed by the item
 * catalogue, so a read depends on that catalogue as well as on the style file.
 */
#include "scenes/ItemFormStyle.h"

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "platform/data/StyleFile.h"

namespace {

using S = ItemFormStyle;

// The array sizes are part of the types: eight for both category lists and three for both stat
// lists. Changing a count means changing the member in Lines and the template argument here
// together, or the assignment no longer compiles.
void ReadLines(const platform::DataSections& r, ItemFormStyle::Lines& lines) {
    const char* entry = "requirementLines";
    // Keys are taken as plain strings, while sprite names go through Pictures and Picture, as
    // hiddenLines does in Read.
    lines.categoryKeys = r.Get<std::array<std::string, 8>>(entry, "categoryKeys");
    lines.categorySprites = r.Pictures<8>(entry, "categorySprites");
    lines.statKeys = r.Get<std::array<std::string, 3>>(entry, "statKeys");
    lines.statSprites = r.Pictures<3>(entry, "statSprites");
    lines.workSprite = r.Picture(entry, "workSprite");
    lines.studySprite = r.Picture(entry, "studySprite");
}

}  // namespace

// Each call builds a fresh value and returns it by value. The builders go through Get instead, so
// they do not come here for every size they need.
ItemFormStyle ItemFormStyle::Read() {
    const platform::StyleFile file("ui/item_forms.json", "item forms");
    // r is bound to what file hands out, so file has to stay in scope until the last read below.
    const auto& r = file.Sections();
    ItemFormStyle style;
    // A new float in Row needs a line here too. The groups of numbers start zeroed, so a field
    // left out of the table compiles and stays 0.
    file.Fill(style.row, {
        {"row", "minHeight", &S::Row::minHeight},
        {"row", "gap", &S::Row::gap},
        {"row", "margin", &S::Row::margin},
        {"row", "corner", &S::Row::corner},
        {"row", "iconSize", &S::Row::iconSize},
        {"row", "textLeft", &S::Row::textLeft},
        {"row", "nameFont", &S::Row::nameFont},
        {"row", "descriptionFont", &S::Row::descriptionFont},
        {"row", "priceFont", &S::Row::priceFont},
        {"row", "buttonWidth", &S::Row::buttonWidth},
        {"row", "buttonHeight", &S::Row::buttonHeight},
        {"row", "buttonFont", &S::Row::buttonFont},
        {"row", "smallIcon", &S::Row::smallIcon},
        {"row", "adBarWidth", &S::Row::adBarWidth},
        {"row", "textsPadding", &S::Row::textsPadding},
        {"row", "textsSpacing", &S::Row::textsSpacing},
        {"row", "pricesHeight", &S::Row::pricesHeight},
        {"row", "pricesSpacing", &S::Row::pricesSpacing},
        {"row", "groupSpacing", &S::Row::groupSpacing},
        {"row", "adBarHeight", &S::Row::adBarHeight},
        {"row", "stripeWidth", &S::Row::stripeWidth},
        {"row", "stripeInset", &S::Row::stripeInset},
        {"row", "labelInset", &S::Row::labelInset},
        {"row", "labelLift", &S::Row::labelLift},
        {"row", "buttonLabelLift", &S::Row::buttonLabelLift},
        {"row", "iconInset", &S::Row::iconInset},
        {"row", "clothSide", &S::Row::clothSide},
        {"row", "clothTop", &S::Row::clothTop},
        {"row", "clothBottom", &S::Row::clothBottom},
        {"row", "headTop", &S::Row::headTop},
        {"row", "headSize", &S::Row::headSize},
        {"row", "signLift", &S::Row::signLift},
        {"row", "signSize", &S::Row::signSize},
        {"row", "nameLineSpacing", &S::Row::nameLineSpacing},
    });
    // An array cannot go in the table of float members, so it is read apart. Its order matters:
    // BuildItemRow hands out the four entries by index.
    style.row.hiddenHeights = r.Numbers<4>("row", "hiddenHeights");
    // Many keys, such as nameFont and margin, exist in both the row and the card section, so the
    // section string decides which number is read. The compiler checks the member pointer but not
    // the two strings.
    file.Fill(style.card, {
        {"card", "width", &S::Card::width},
        {"card", "margin", &S::Card::margin},
        {"card", "corner", &S::Card::corner},
        {"card", "splashSize", &S::Card::splashSize},
        {"card", "nameFont", &S::Card::nameFont},
        {"card", "descriptionFont", &S::Card::descriptionFont},
        {"card", "priceFont", &S::Card::priceFont},
        {"card", "lineHeight", &S::Card::lineHeight},
        {"card", "lineFont", &S::Card::lineFont},
        {"card", "buttonWidth", &S::Card::buttonWidth},
        {"card", "buttonHeight", &S::Card::buttonHeight},
        {"card", "buttonFont", &S::Card::buttonFont},
        {"card", "closeSize", &S::Card::closeSize},
        {"card", "bottom", &S::Card::bottom},
        {"card", "spacing", &S::Card::spacing},
        {"card", "pricesHeight", &S::Card::pricesHeight},
        {"card", "purchasedHeight", &S::Card::purchasedHeight},
        {"card", "linesSpacing", &S::Card::linesSpacing},
        {"card", "pieceSpacing", &S::Card::pieceSpacing},
        {"card", "pieceShrink", &S::Card::pieceShrink},
        {"card", "crownSize", &S::Card::crownSize},
        {"card", "closeInset", &S::Card::closeInset},
        {"card", "pictureInset", &S::Card::pictureInset},
        {"card", "buttonCorner", &S::Card::buttonCorner},
        {"card", "buttonLabelInset", &S::Card::buttonLabelInset},
        {"card", "buttonLabelLift", &S::Card::buttonLabelLift},
        {"card", "takeLabelLift", &S::Card::takeLabelLift},
        {"card", "markLeft", &S::Card::markLeft},
        {"card", "markSize", &S::Card::markSize},
        {"card", "lineIconLeft", &S::Card::lineIconLeft},
        {"card", "lineIcon", &S::Card::lineIcon},
        {"card", "lineTextLeft", &S::Card::lineTextLeft},
        {"card", "lineTextRight", &S::Card::lineTextRight},
        {"card", "lineTextInset", &S::Card::lineTextInset},
        {"card", "neededRise", &S::Card::neededRise},
        {"card", "captionFont", &S::Card::captionFont},
        {"card", "nameLineSpacing", &S::Card::nameLineSpacing},
    });
    // The card has four limits of its own, independent of the row's.
    style.card.hiddenHeights = r.Numbers<4>("card", "hiddenHeights");
    // The section is spelled "colors" in the data although the member is colours; the string has
    // to match the file.
    file.Fill(style.colours, {
        {"colors", "row", &S::Colours::row},
        {"colors", "halo", &S::Colours::halo},
        {"colors", "active", &S::Colours::active},
        {"colors", "normal", &S::Colours::normal},
        {"colors", "black", &S::Colours::black},
        {"colors", "description", &S::Colours::description},
        {"colors", "price", &S::Colours::price},
        {"colors", "free", &S::Colours::free},
        {"colors", "month", &S::Colours::month},
        {"colors", "bad", &S::Colours::bad},
        {"colors", "track", &S::Colours::track},
        {"colors", "adFill", &S::Colours::adFill},
        {"colors", "veil", &S::Colours::veil},
        {"colors", "card", &S::Colours::card},
        {"colors", "cardPremium", &S::Colours::cardPremium},
        {"colors", "line", &S::Colours::line},
        {"colors", "ownedButton", &S::Colours::ownedButton},
        {"colors", "pastButton", &S::Colours::pastButton},
    });
    file.Fill(style.sprites, {
        {"sprites", "buttonActive", &S::Sprites::buttonActive},
        {"sprites", "buttonInactive", &S::Sprites::buttonInactive},
        {"sprites", "money", &S::Sprites::money},
        {"sprites", "ad", &S::Sprites::ad},
        {"sprites", "lock", &S::Sprites::lock},
        {"sprites", "crown", &S::Sprites::crown},
        {"sprites", "close", &S::Sprites::close},
        {"sprites", "met", &S::Sprites::met},
        {"sprites", "unmet", &S::Sprites::unmet},
    });
    // Four height limits divide the heights into five bands, hence one picture more than there are
    // entries in hiddenHeights.
    style.sprites.hiddenLines = r.Pictures<5>("sprites", "hiddenLines");
    ReadLines(r, style.lines);
    // A requirement is a structure rather than a number, colour or name, so the catalogue's own
    // reader turns the entry into one. The file path and entry name go along with it.
    style.requirementForCar = ItemsController::LoadedCatalogue().ReadRequirement(
        r.Entry("requirementForCar"), file.Path(), "requirementForCar");
    return style;
}
