/*
 * Reads the look of item rows and the item card from one JSON file into an ItemFormStyle. Read
 * opens the file and passes one reader to a helper for each section, then lets the loaded
 * catalogue parse the car requirement. Get keeps the first successful result for the rest of the
 * run.
 */
#include "scenes/ItemFormStyle.h"

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;
using Json = DataFile::Json;

namespace {

using Reader = platform::DataSections;

std::array<float, 4> Heights(const Reader& r, const char* entry) {
    return r.Numbers<4>(entry, "hiddenHeights");
}

// The values are matched to the struct by position, so this list must keep the order of the
// declaration in the header. A missing number fails to compile, because the array would land on a
// float, but two swapped ones go unnoticed.
ItemFormStyle::Row ReadRow(const Reader& r) {
    auto n = [&r](const char* member) { return r.Number("row", member); };
    return {n("minHeight"),   n("gap"),        n("margin"),          n("corner"),
            n("iconSize"),    n("textLeft"),   n("nameFont"),        n("descriptionFont"),
            n("priceFont"),   n("buttonWidth"), n("buttonHeight"),   n("buttonFont"),
            n("smallIcon"),   n("adBarWidth"), Heights(r, "row")};
}

ItemFormStyle::Card ReadCard(const Reader& r) {
    auto n = [&r](const char* member) { return r.Number("card", member); };
    return {n("width"),       n("margin"),     n("corner"),       n("splashSize"),
            n("nameFont"),    n("descriptionFont"), n("priceFont"), n("lineHeight"),
            n("lineFont"),    n("buttonWidth"), n("buttonHeight"), n("buttonFont"),
            n("closeSize"),   n("bottom"),     Heights(r, "card")};
}

// Positional as well, and with no array at the end: a colour left out of this list would silently
// be default-made.
ItemFormStyle::Colours ReadColours(const Reader& r) {
    auto c = [&r](const char* member) { return r.Colour(member); };
    return {c("row"),   c("halo"),   c("active"),      c("normal"), c("black"),
            c("description"), c("price"), c("free"),   c("month"),  c("bad"),
            c("track"), c("adFill"), c("veil"),        c("card"),   c("cardPremium"),
            c("line"),  c("ownedButton"), c("pastButton")};
}

ItemFormStyle::Sprites ReadSprites(const Reader& r) {
    auto s = [&r](const char* member) { return r.Picture("sprites", member); };
    ItemFormStyle::Sprites sprites;
    sprites.buttonActive = s("buttonActive");
    sprites.buttonInactive = s("buttonInactive");
    sprites.hiddenLines = r.Pictures<5>("sprites", "hiddenLines");
    sprites.money = s("money");
    sprites.ad = s("ad");
    sprites.lock = s("lock");
    sprites.crown = s("crown");
    sprites.close = s("close");
    sprites.met = s("met");
    sprites.unmet = s("unmet");
    return sprites;
}

// The array lengths are part of the types, so a new category or stat means changing the header,
// the numbers here and the data file together.
ItemFormStyle::Lines ReadLines(const Reader& r) {
    const char* entry = "requirementLines";
    ItemFormStyle::Lines lines;
    lines.categoryKeys = r.Get<std::array<std::string, 8>>(entry, "categoryKeys");
    lines.categorySprites = r.Pictures<8>(entry, "categorySprites");
    lines.statKeys = r.Get<std::array<std::string, 3>>(entry, "statKeys");
    lines.statSprites = r.Pictures<3>(entry, "statSprites");
    lines.workSprite = r.Picture(entry, "workSprite");
    lines.studySprite = r.Picture(entry, "studySprite");
    return lines;
}

}  // namespace

ItemFormStyle ItemFormStyle::Read() {
    const auto file = DataFile::PathOf("ui/item_forms.json");
    const Json root = DataFile::Read(file);
    // The reader is declared after root and file, so both outlive it.
    const Reader r(root, file, "item forms");
    ItemFormStyle style;
    style.row = ReadRow(r);
    style.card = ReadCard(r);
    style.colours = ReadColours(r);
    style.sprites = ReadSprites(r);
    style.lines = ReadLines(r);
    // A requirement is parsed by the catalogue, which is why it has to be loaded before the style.
    style.requirementForCar = ItemsController::LoadedCatalogue().ReadRequirement(
        r.Entry("requirementForCar"), file, "requirementForCar");
    return style;
}

const ItemFormStyle& ItemFormStyle::Get() {
    // Initialised on the first call. If Read throws, nothing is kept and the next call tries
    // again.
    static const ItemFormStyle style = Read();
    return style;
}
