/*
 * Builds the large item card as a tree of objects under one ItemFormBig, which receives pointers
 * to the parts it later fills, shows or hides. Build makes the root, the veil and the content,
 * then the header, texts, prices, requirements and button in the order they stand from top to
 * bottom, and only then adds the vertical layout that stacks them. Sizes, colours and sprites come
 * from ItemFormStyle. The lines of the requirements are not built with the card: it gets a
 * template whose function makes one line at a time.
 */
#include "scenes/ItemCardBuilder.h"

#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/ItemFormStyle.h"
#include "scenes/ItemRowBuilder.h"
#include "scenes/UiBuilder.h"
#include "screen/ItemFormBig.h"
#include "screen/RequirementForm.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;

namespace {

// These three give references into the style that Get returns, so the builders read it without
// copying.
const ItemFormStyle::Card& Sizes() { return ItemFormStyle::Get().card; }
const ItemFormStyle::Colours& Colours() { return ItemFormStyle::Get().colours; }
const ItemFormStyle::Sprites& Sprites() { return ItemFormStyle::Get().sprites; }

// A line of pieces centred in the card, as wide as they are together.
GameObject* CentredLine(GameObject* content, const std::string& name, float height) {
    GameObject* line = content->CreateChild(name);
    // Anchor and pivot share the middle of the top edge, so the line stays centred whatever its
    // width becomes. The 100 is only a starting width.
    line->Transform().SetAnchored({0.5f, 0}, {0, 0}, {100, height}, {0.5f, 0});
    UiBuilder::Stack(line, CustomLayoutGroup::CustomLayoutType::Horizontal, Sizes().pieceSpacing);
    return line;
}

Text* LinePiece(GameObject* line, const std::string& name, float font, Color colour, bool bold,
                float height, const std::string& text = "") {
    Text* label = UiBuilder::Label(line, name, text, font, colour, bold);
    // A price has to stay on one line; wrapped, it would break out of the fixed height of the row.
    label->wrap = false;
    // The line is sized from the font at the layout's scale; drawn smaller,
    // hinted glyphs come out a little wider.
    label->fit = TextFit::Shrink;
    // The lower limit for shrinking is a share of the font, so it follows each piece's size: with
    // a font of 40 and a share of 0.9 the text goes no lower than 36.
    label->minFontSize = font * Sizes().pieceShrink;
    // Pinned by the left edge at mid-height, so that the horizontal stack can place the pieces one
    // after another while they stay level.
    label->gameObject().Transform().SetAnchored({0, 0.5f}, {0, 0}, {100, height}, {0, 0.5f});
    return label;
}

Text* WideLabel(GameObject* content, const std::string& name, float font, Color colour, bool bold) {
    Text* label = UiBuilder::Label(content, name, "", font, colour, bold);
    // Spans the card between equal margins. The height starts at the font size, about one line,
    // since the text is not known yet.
    UiBuilder::HangFromTop(label->gameObject().Transform(), Sizes().margin, Sizes().margin,
                                font);
    return label;
}

}  // namespace

ItemFormBig* ItemCardBuilder::Build(GameObject* parent) {
    const auto& sizes = Sizes();
    GameObject* root = parent->CreateChild("ItemCard");
    root->Transform().Stretch();
    // The component comes first because the builders below fill its fields and the listeners
    // capture its address. It sits on the root, above everything that refers to it.
    auto* card = root->AddComponent<ItemFormBig>();
    card->requirementForCar = ItemFormStyle::Get().requirementForCar;
    // The card keeps the recipe for a requirement line, not a finished line, as their number
    // depends on the item.
    card->RequirementTemplate = RequirementTemplate();
    card->ColorNormal = Colours().normal;
    card->ColorBad = Colours().bad;
    card->ColorItemReached = Colours().normal;
    card->ColorItemNotReached = Colours().black;
    card->ColorBackNormal = Colours().card;
    card->ColorBackPremium = Colours().cardPremium;
    card->DescriptionHiddenSprites = Sprites().hiddenLines;
    // The heights are listed from two lines up, so the index is the line count less two: four
    // lines use hiddenHeights[2].
    card->heightFor2 = sizes.hiddenHeights[0];
    card->heightFor3 = sizes.hiddenHeights[1];
    card->heightFor4 = sizes.hiddenHeights[2];
    card->heightFor5 = sizes.hiddenHeights[3];

    GameObject* field = root->CreateChild("Field");
    field->Transform().Stretch();
    // A tap beside the card closes it.
    Image* veil = UiBuilder::Panel(field, "Veil", Colours().veil);
    // The veil fills the field and is made before the content, so the card draws over it and only
    // the area around the card is left for its button.
    veil->gameObject().Transform().Stretch();
    auto* outside = veil->gameObject().AddComponent<Button>();
    outside->targetGraphic = veil;
    // White as a tint leaves the veil's own colour alone, so a press beside the card causes no
    // flash.
    outside->pressedColor = Color::White();
    outside->onClick.AddListener(card, [card] { card->ClickClose(); });
    card->FieldGO = field;

    GameObject* content = field->CreateChild("Content");
    // Anchor and pivot are both on the bottom edge, with the card raised by sizes.bottom. When the
    // height changes from the initial 600, the top edge moves and the gap below stays the same.
    content->Transform().SetAnchored({0.5f, 1}, {0, -sizes.bottom}, {sizes.width, 600}, {0.5f, 1});
    // Unlike the decorative images, this one keeps its raycastTarget, so a tap on the card itself
    // does not fall through to the veil and close it.
    auto* back = content->AddComponent<Image>();
    back->color = Colours().card;
    back->cornerRadius = sizes.corner;
    card->BackImage = back;
    card->ContentRT = content;

    // The order of these calls is the order of the children, and so the order of the blocks in the
    // vertical stack. Moving a call moves its block on the card.
    BuildHeader(content, *card);
    BuildTexts(content, *card);
    BuildPrices(content, *card);
    BuildRequirements(content, *card);
    BuildButton(content, *card);

    auto* layout = UiBuilder::Stack(content, CustomLayoutGroup::CustomLayoutType::Vertical, Sizes().spacing);
    layout->offset1 = sizes.margin;
    layout->offset2 = sizes.margin;
    // The cross is pinned to the corner and must not take a place in the stack. Find looks it up
    // by name, so BuildHeader has to run first and the name "Close" has to match there.
    layout->ignoreObjects.emplace_back(content->Find("Close"));
    card->layoutGroup = layout;
    // Only the field is switched off, last of all. The root and its ItemFormBig stay active, and
    // FieldGO is the handle for showing the card.
    field->SetActive(false);
    return card;
}

// The close cross in the corner and the large picture.
void ItemCardBuilder::BuildHeader(GameObject* content, ItemFormBig& card) {
    const auto& sizes = Sizes();
    Image* cross = UiBuilder::Picture(content, "Close", Sprites().close);
    // The pivot is the cross's own top-right corner, so the same inset applies from the right and
    // from the top: 20 leaves 20 on both sides.
    cross->gameObject().Transform().SetAnchored({1, 0}, {-sizes.closeInset, sizes.closeInset},
                                                {sizes.closeSize, sizes.closeSize}, {1, 0});
    auto* close = cross->gameObject().AddComponent<Button>();
    close->targetGraphic = cross;
    close->onClick.AddListener(&card, [owner = &card] { owner->ClickClose(); });

    GameObject* splash = content->CreateChild("Splash");
    UiBuilder::HangFromTop(splash->Transform(), 0, 0, sizes.splashSize);
    // A corner radius of half the side turns the square into a circle: a side of 300 gets a radius
    // of 150.
    Image* halo = UiBuilder::Panel(splash, "Halo", Colours().halo, sizes.splashSize / 2);
    // The splash is made after the cross and draws over it where they meet. The halo and the
    // picture therefore ignore taps, which leaves the cross reachable.
    halo->raycastTarget = false;
    halo->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0},
                                               {sizes.splashSize, sizes.splashSize});
    Image* picture = UiBuilder::Picture(&halo->gameObject(), "Picture", "");
    picture->raycastTarget = false;
    picture->gameObject().Transform().Stretch(sizes.pictureInset, sizes.pictureInset, sizes.pictureInset,
                                              sizes.pictureInset);
    card.SplashGO = splash;
    card.Splash = picture;
}

void ItemCardBuilder::BuildTexts(GameObject* content, ItemFormBig& card) {
    const auto& sizes = Sizes();
    Text* name = WideLabel(content, "Name", sizes.nameFont, Color::White(), true);
    name->lineSpacing = sizes.nameLineSpacing;
    // The card gets the LocalizatedText, not the Text beside it, so the name is set by key. The
    // Items type makes that key one of the item texts; the description below works the same way.
    auto* nameKey = name->gameObject().AddComponent<LocalizatedText>();
    nameKey->localizeType = LocalizeType::Items;
    card.Name = nameKey;

    Text* description = WideLabel(content, "Description", sizes.descriptionFont,
                                  Colours().description, false);
    // The hidden picture hangs from the top of the same box, so text and picture begin at the same
    // height.
    description->valign = VAlign::Top;
    auto* descriptionKey = description->gameObject().AddComponent<LocalizatedText>();
    descriptionKey->localizeType = LocalizeType::Items;
    card.Description = descriptionKey;
    Image* hidden = UiBuilder::Picture(&description->gameObject(), "Hidden", "");
    // The picture stretches to the width of the description and to a height chosen for the number
    // of lines; keeping its proportions would leave it short of one of them.
    hidden->preserveAspect = false;
    hidden->raycastTarget = false;
    UiBuilder::HangFromTop(hidden->gameObject().Transform(), 0, 0, sizes.descriptionFont);
    hidden->gameObject().SetActive(false);
    card.DescriptionHiddenGO = &hidden->gameObject();
    card.DescriptionHiddenImage = hidden;
}

// "1.5K + 60 /mo", and the premium mark on its own line.
void ItemCardBuilder::BuildPrices(GameObject* content, ItemFormBig& card) {
    const auto& sizes = Sizes();
    GameObject* prices = CentredLine(content, "Prices", sizes.pricesHeight);
    card.Cost = LinePiece(prices, "Cost", sizes.priceFont, Colours().price, true, sizes.pricesHeight);
    // The plus is handed over as an object and not as a Text, because its text is fixed and only
    // its presence can vary.
    card.CostPlus =
        &LinePiece(prices, "Plus", sizes.priceFont, Colours().month, true, sizes.pricesHeight, "+")->gameObject();
    card.CostMonth = LinePiece(prices, "Month", sizes.priceFont, Colours().normal, true, sizes.pricesHeight);
    // The unit takes its text from a key once and for all, so the card gets no pointer to it; it
    // shows and hides with the whole line through CostGO.
    UiBuilder::Localize(LinePiece(prices, "PerMonth", sizes.priceFont, Colours().month, false, sizes.pricesHeight),
                        "ItemRowPerMonth");
    card.CostGO = prices;

    // A separate line from the prices, so either can be shown without the other. It starts hidden.
    GameObject* purchased = CentredLine(content, "Purchased", sizes.purchasedHeight);
    Image* crown = UiBuilder::Picture(purchased, "Crown", Sprites().crown);
    crown->gameObject().Transform().SetAnchored({0, 0.5f}, {0, 0}, {sizes.crownSize, sizes.crownSize}, {0, 0.5f});
    UiBuilder::Localize(LinePiece(purchased, "Label", sizes.lineFont, Colours().price, true, sizes.purchasedHeight),
                        "ItemCardPremium");
    purchased->SetActive(false);
    card.PurchasedGO = purchased;
}

void ItemCardBuilder::BuildRequirements(GameObject* content, ItemFormBig& card) {
    GameObject* list = content->CreateChild("Requirements");
    UiBuilder::HangFromTop(list->Transform(), Sizes().margin, Sizes().margin, 0);
    // Only the title exists at this point. The requirement lines join this parent later, so the
    // stack has to gather its children anew each time instead of keeping the first set.
    UiBuilder::Stack(list, CustomLayoutGroup::CustomLayoutType::Vertical, Sizes().linesSpacing)
        ->needReinitiateEachTime = true;
    Text* title = UiBuilder::Label(list, "Title", "", Sizes().lineFont, Colours().month, true);
    title->align = HAlign::Left;
    UiBuilder::HangFromTop(title->gameObject().Transform(), 0, 0, Sizes().lineFont);
    UiBuilder::Localize(title, "ItemCardRequirements");
    list->SetActive(false);
    card.RequirementsParent = list;
}

// The take look on top of the owned look on top of the plain plate that a
// card left behind shows.
void ItemCardBuilder::BuildButton(GameObject* content, ItemFormBig& card) {
    const auto& sizes = Sizes();
    // The plate carries the button and takes the taps for all three looks. The faces laid over it
    // have raycastTarget off, so the button works the same whichever is showing.
    Image* plate = UiBuilder::Panel(content, "Get", Colours().pastButton, sizes.buttonCorner);
    plate->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0},
                                                {sizes.buttonWidth, sizes.buttonHeight}, {0.5f, 0});
    auto* button = plate->gameObject().AddComponent<Button>();
    Text* past = UiBuilder::Label(&plate->gameObject(), "Past", "", sizes.buttonFont,
                                  Colours().month, true);
    past->wrap = false;
    // The last inset is from the bottom and lifts the label: an inset of 12 moves the middle of
    // its box up by 6. The take label has a lift of its own, since its face is a picture and not a
    // flat plate.
    past->gameObject().Transform().Stretch(sizes.buttonLabelInset, 0, sizes.buttonLabelInset, sizes.buttonLabelLift);
    UiBuilder::Localize(past, "ItemCardPast");
    card.ButtonPastGO = &past->gameObject();

    GameObject* owned = plate->gameObject().CreateChild("Owned");
    owned->Transform().Stretch();
    Image* ownedFace = UiBuilder::Panel(owned, "Face", Colours().ownedButton, sizes.buttonCorner);
    ownedFace->gameObject().Transform().Stretch();
    ownedFace->raycastTarget = false;
    Text* ownedLabel =
        UiBuilder::Label(owned, "Label", "", sizes.buttonFont, Colours().black, true);
    ownedLabel->wrap = false;
    ownedLabel->gameObject().Transform().Stretch(sizes.buttonLabelInset, 0, sizes.buttonLabelInset,
                                                 sizes.buttonLabelLift);
    UiBuilder::Localize(ownedLabel, "ItemCardYours");
    // Owned starts off, while the take look and the past label both start on. The past label needs
    // no switching to be hidden, as the take face covers it.
    owned->SetActive(false);
    card.ButtonActiveGO = owned;

    Image* take = UiBuilder::Picture(&plate->gameObject(), "Take", Sprites().buttonActive);
    take->preserveAspect = false;
    take->raycastTarget = false;
    take->gameObject().Transform().Stretch();
    Text* takeLabel =
        UiBuilder::Label(&take->gameObject(), "Label", "", sizes.buttonFont, Color::White(), true);
    takeLabel->wrap = false;
    takeLabel->gameObject().Transform().Stretch(sizes.buttonLabelInset, 0, sizes.buttonLabelInset, sizes.takeLabelLift);
    UiBuilder::Localize(takeLabel, "ItemCardGet");
    // Without the money or the requirements the face turns grey.
    button->targetGraphic = take;
    // White keeps a disabled button from being tinted on top of the grey, which comes from
    // swapping in the inactive sprite.
    button->disabledColor = Color::White();
    card.ButtonGetImage = take;
    card.SpriteButtonActive = Sprites().buttonActive;
    card.SpriteButtonInactive = Sprites().buttonInactive;
    button->onClick.AddListener(&card, [owner = &card] { owner->ClickGet(); });
    card.ButtonGet = button;
    // This is the take face and not the plate. Switching it off uncovers the look beneath and
    // leaves the button's own object in place.
    card.ButtonGetGO = &take->gameObject();
    card.GetTextGO = &takeLabel->gameObject();
}

std::shared_ptr<const Template> ItemCardBuilder::RequirementTemplate() {
    // The template holds the function, not a built object, so each line gets its own components
    // and pointers.
    return std::make_shared<const platform::Template>("Requirement", BuildRequirementLine);
}

// A plate with the mark, the category picture, the category word above and
// what is needed below.
void ItemCardBuilder::BuildRequirementLine(GameObject& root) {
    const auto& sizes = Sizes();
    const auto& lines = ItemFormStyle::Get().lines;
    UiBuilder::HangFromTop(root.Transform(), 0, 0, sizes.lineHeight);
    auto* plate = root.AddComponent<Image>();
    plate->color = Colours().line;
    plate->cornerRadius = sizes.lineHeight / 4;
    plate->raycastTarget = false;
    auto* form = root.AddComponent<RequirementForm>();
    // One template serves every kind of requirement, so the form gets the whole lists of keys and
    // sprites and picks from them when it is filled.
    form->categoryKeys = lines.categoryKeys;
    form->CategorySprites = lines.categorySprites;
    form->statKeys = lines.statKeys;
    form->StatSprites = lines.statSprites;
    form->WorkSprite = lines.workSprite;
    form->StudySprite = lines.studySprite;

    // Both marks are made at the same spot and both start hidden, so the form has to turn on the
    // one that applies. Having both on would draw one over the other.
    for (const bool met : {true, false}) {
        Image* mark = UiBuilder::Picture(&root, met ? "Plus" : "Minus",
                                         met ? Sprites().met : Sprites().unmet);
        mark->raycastTarget = false;
        mark->gameObject().Transform().SetAnchored({0, 0.5f}, {sizes.markLeft, 0}, {sizes.markSize, sizes.markSize},
                                                   {0, 0.5f});
        mark->gameObject().SetActive(false);
        (met ? form->PlusGO : form->MinusGO) = &mark->gameObject();
    }
    Image* category = UiBuilder::Picture(&root, "CategoryIcon", "");
    category->raycastTarget = false;
    category->gameObject().Transform().SetAnchored({0, 0.5f}, {sizes.lineIconLeft, 0}, {sizes.lineIcon, sizes.lineIcon},
                                                   {0, 0.5f});
    form->CategoryImage = category;

    Text* caption = UiBuilder::Label(&root, "Category", "", sizes.captionFont, Colours().month);
    caption->align = HAlign::Left;
    caption->wrap = false;
    // The insets run left, top, right, bottom, which keeps the word in the upper half. With a
    // height of 100 and an inset of 10 it takes 10 to 50.
    caption->gameObject().Transform().Stretch(sizes.lineTextLeft, sizes.lineTextInset, sizes.lineTextRight,
                                              sizes.lineHeight / 2);
    auto* captionKey = caption->gameObject().AddComponent<LocalizatedText>();
    form->CategoryText = captionKey;

    Text* needed = UiBuilder::Label(&root, "Needed", "", sizes.lineFont, Color::White(), true);
    needed->align = HAlign::Left;
    needed->wrap = false;
    // The lower half, begun a little higher: with the same 100 and 10 and a rise of 6 it runs from
    // 44 to 90. The boxes overlap by the rise, which gives the larger font more room.
    needed->gameObject().Transform().Stretch(sizes.lineTextLeft, sizes.lineHeight / 2 - sizes.neededRise,
                                             sizes.lineTextRight, sizes.lineTextInset);
    // A plain Text without a key component, unlike the category, so the form writes the finished
    // string into it.
    form->RequirementText = needed;
}
