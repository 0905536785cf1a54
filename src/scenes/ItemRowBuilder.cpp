/*
 * Builds the rows of the item lists as trees of game objects and hands their parts to an
 * ItemFormLittle, which runs the row afterwards. BuildItemList gives the content a vertical stack
 * if it has none, appends the rows and lays the list out. BuildItemRow creates the inactive root
 * with its form, lets the helpers hang their pieces and store pointers in the form, then adds the
 * layout and wakes the row. The order matters: the prices go inside the texts, and the layout has
 * to see the finished set of children. Sizes, colours and sprites come from the shared
 * ItemFormStyle.
 */
#include "scenes/ItemRowBuilder.h"

#include "economy/Item.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scenes/ItemFormStyle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "screen/ItemFormLittle.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;

namespace {

// These three return references into the style shared through Get, so building a row copies no
// whole group.
const ItemFormStyle::Row& Sizes() { return ItemFormStyle::Get().row; }
const ItemFormStyle::Colours& Colours() { return ItemFormStyle::Get().colours; }
const ItemFormStyle::Sprites& Sprites() { return ItemFormStyle::Get().sprites; }

// left and right are gaps to the parent's edges, not a position and a width: 0 and 0 spans the
// parent fully.
GameObject* Strip(GameObject* parent, const std::string& name, float left, float right,
                  float height) {
    GameObject* object = parent->CreateChild(name);
    UiBuilder::HangFromTop(object->Transform(), left, right, height);
    return object;
}

// A piece of a horizontal line: hung from the left, centred on the line.
void InLine(GameObject* object, float width, float height) {
    // Anchor and pivot both sit at the middle of the left edge, so a wider piece grows to the
    // right and a taller one grows evenly up and down.
    object->Transform().SetAnchored({0, 0.5f}, {0, 0}, {width, height}, {0, 0.5f});
}

// The width of 100 is only a starting box. With wrapping off, a longer price still stays on one
// line.
Text* LineLabel(GameObject* parent, const std::string& name, Color colour, bool bold) {
    Text* label = UiBuilder::Label(parent, name, "", Sizes().priceFont, colour, bold);
    label->align = HAlign::Left;
    label->wrap = false;
    InLine(&label->gameObject(), 100, Sizes().pricesHeight);
    return label;
}

// A nested stack makes an icon and its number one piece of the prices line, so they move together
// and can be hidden through one object.
GameObject* LineGroup(GameObject* parent, const std::string& name) {
    GameObject* group = parent->CreateChild(name);
    InLine(group, 100, Sizes().pricesHeight);
    UiBuilder::Stack(group, CustomLayoutGroup::CustomLayoutType::Horizontal, Sizes().groupSpacing);
    return group;
}

// The icon takes no taps itself, so it does not get between the finger and the row's own button.
Image* LineIcon(GameObject* parent, const std::string& name, const std::string& sprite) {
    Image* icon = UiBuilder::Picture(parent, name, sprite);
    icon->raycastTarget = false;
    InLine(&icon->gameObject(), Sizes().smallIcon, Sizes().smallIcon);
    return icon;
}

// Only the purchase cost counts: an item that costs 0 but has a monthly cost is still free here.
bool IsFree(const Item& item) { return item.Cost() == 0; }

}  // namespace

// Returns only the forms made by this call, in the order of items, even when the content already
// held rows. Each pointer is dereferenced, so items must not contain null. An empty vector still
// gives the content its stack and returns no forms.
std::vector<ItemFormLittle*> ItemRowBuilder::BuildItemList(GameObject* content,
                                                           const std::vector<Item*>& items) {
    auto* list = content->GetComponent<CustomLayoutGroup>();
    // A second call on the same content finds the group of the first and keeps its settings. Calls
    // with 2, 3 and 1 items on an empty content give one stack of six rows and three separate
    // vectors.
    if (list == nullptr) {
        list = UiBuilder::Stack(content, CustomLayoutGroup::CustomLayoutType::Vertical, Sizes().gap);
        list->offset1 = Sizes().gap;
        list->offset2 = Sizes().gap;
        // The rows lay themselves out when their texts change.
        list->needCheckChildsGroup = false;
        list->needCheckChildsPrefferTextes = false;
    }
    std::vector<ItemFormLittle*> rows;
    for (Item* item : items) rows.push_back(BuildItemRow(content, *item));
    // Both calls come after the loop, so they work on the complete set of children, including rows
    // from earlier calls.
    list->Initiate();
    list->SetNow();
    return rows;
}

// The form keeps a pointer to item, not a copy, so the item has to outlive the row.
ItemFormLittle* ItemRowBuilder::BuildItemRow(GameObject* parent, Item& item) {
    const auto& sizes = Sizes();
    GameObject* row = Strip(parent, item.CommonKey(), 0, 0, sizes.minHeight);
    // The row wakes once its item and parts are set.
    row->SetActive(false);
    // The face is both the row's background and the button's target graphic, which is what the
    // pressed colour acts on.
    auto* face = row->AddComponent<Image>();
    face->color = Colours().row;
    face->cornerRadius = sizes.corner;
    auto* tap = row->AddComponent<Button>();
    tap->targetGraphic = face;
    tap->pressedColor = Palette::Pressed();
    auto* form = row->AddComponent<ItemFormLittle>();
    form->item = &item;
    form->ColorNormal = Colours().normal;
    form->ColorBlack = Colours().black;
    form->SpriteButtonActive = Sprites().buttonActive;
    form->SpriteButtonInactive = Sprites().buttonInactive;
    form->DescriptionHiddenSprites = Sprites().hiddenLines;
    // Entry i goes to heightFor(i + 2), because passing the limit for one line is what calls for
    // two. With limits of, say, 20, 40, 60 and 80, a description 50 high lies between heightFor3
    // and heightFor4 and belongs to the three-line cover.
    form->heightFor2 = sizes.hiddenHeights[0];
    form->heightFor3 = sizes.hiddenHeights[1];
    form->heightFor4 = sizes.hiddenHeights[2];
    form->heightFor5 = sizes.hiddenHeights[3];
    // A tap anywhere on the row's face goes to ClickForm, while the smaller button made in
    // BuildButton has its own route, ClickButton.
    tap->onClick.AddListener(form, [form] { form->ClickForm(); });

    BuildActiveMark(row, *form);
    BuildPicture(row, *form, item);
    // BuildPrices needs the returned object as its parent, and the layout below needs it as the
    // one child to follow.
    GameObject* texts = BuildTexts(row, *form);
    BuildPrices(texts, *form, item);
    BuildButton(row, *form, item);

    // The row grows with its texts; everything else keeps its place.
    auto* layout = UiBuilder::Stack(row, CustomLayoutGroup::CustomLayoutType::Vertical, 0);
    // The floor of the growth: a row with short texts stays at the height that Strip gave it.
    layout->minSize = sizes.minHeight;
    layout->needCheckChildsPrefferTextes = false;
    // Runs after all the helpers, when the children are Active, IconHalo, Texts and Button; the
    // three other than Texts are ignored. A child added to the row after this loop would be
    // stacked along with the texts.
    for (const auto& child : row->Children()) {
        if (child.get() != texts) layout->ignoreObjects.emplace_back(child.get());
    }
    form->layoutGroup = layout;
    row->SetActive(true);
    return form;
}

// The current item's row: a gold stripe down its left edge and a badge
// where the button was.
void ItemRowBuilder::BuildActiveMark(GameObject* row, ItemFormLittle& form) {
    const auto& sizes = Sizes();
    GameObject* active = row->CreateChild("Active");
    active->Transform().Stretch();
    Image* stripe = UiBuilder::Panel(active, "Stripe", Colours().active, sizes.stripeWidth / 2);
    stripe->raycastTarget = false;
    // Stretch sets all the anchors, so the three changes after it have to follow it. Moving the
    // right anchor to 0 pins the stripe to the left edge, and sizeDelta.x then is its real width.
    // Half the width shifts the centre inwards: a stripe 6 wide is centred at 3 and covers 0 to 6.
    stripe->gameObject().Transform().Stretch(0, sizes.stripeInset, 0, sizes.stripeInset);
    stripe->gameObject().Transform().anchorMax.x = 0;
    stripe->gameObject().Transform().sizeDelta.x = sizes.stripeWidth;
    stripe->gameObject().Transform().anchoredPosition.x = sizes.stripeWidth / 2;
    Image* badge = UiBuilder::Panel(active, "Badge", Colours().active, sizes.buttonHeight / 2);
    badge->raycastTarget = false;
    // The same anchor, margin and size as the button in BuildButton, so that the badge takes
    // exactly its place. Change the two together.
    badge->gameObject().Transform().SetAnchored({1, 0.5f}, {-sizes.margin, 0},
                                                {sizes.buttonWidth, sizes.buttonHeight}, {1, 0.5f});
    Text* label = UiBuilder::Label(&badge->gameObject(), "Label", "", sizes.buttonFont,
                                   Colours().black, true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(sizes.labelInset, 0, sizes.labelInset, sizes.labelLift);
    UiBuilder::Localize(label, "ItemRowYours");
    active->SetActive(false);
    form.ActiveGO = active;
}

// HeadImage is set for clothes alone and is left unset on other rows. BlackImages accordingly gets
// two pictures for clothes and one for anything else.
void ItemRowBuilder::BuildPicture(GameObject* row, ItemFormLittle& form, const Item& item) {
    const auto& sizes = Sizes();
    // A corner radius of half the side turns the square panel into a circle.
    Image* halo = UiBuilder::Panel(row, "IconHalo", Colours().halo, sizes.iconSize / 2);
    halo->raycastTarget = false;
    halo->gameObject().Transform().SetAnchored({0, 0.5f}, {sizes.margin, 0},
                                               {sizes.iconSize, sizes.iconSize}, {0, 0.5f});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon", "");
    icon->raycastTarget = false;
    icon->gameObject().Transform().Stretch(sizes.iconInset, sizes.iconInset, sizes.iconInset, sizes.iconInset);
    form.Icon = icon;
    form.BlackImages.emplace_back(icon);
    if (item.itemType != ItemType::Cloth) return;
    // The clothes are drawn without a head: the player's own sits on top.
    icon->gameObject().Transform().Stretch(sizes.clothSide, sizes.clothTop, sizes.clothSide, sizes.clothBottom);
    // Siblings draw in the order they are created, so the head has to come after the icon under
    // the same halo.
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->raycastTarget = false;
    head->gameObject().Transform().SetAnchored({0.5f, 0}, {0, sizes.headTop}, {sizes.headSize, sizes.headSize},
                                               {0.5f, 0});
    form.HeadImage = head;
    form.BlackImages.emplace_back(head);
}

GameObject* ItemRowBuilder::BuildTexts(GameObject* row, ItemFormLittle& form) {
    const auto& sizes = Sizes();
    // The right gap leaves room for the button with a margin on both sides of it. With a margin of
    // 12 and a button 90 wide, the texts end 114 short of the row's right edge.
    GameObject* texts = Strip(row, "Texts", sizes.textLeft,
                              2 * sizes.margin + sizes.buttonWidth, sizes.minHeight);
    // The stack follows the order of the children: name, description, then the prices line that
    // BuildPrices adds later.
    auto* layout = UiBuilder::Stack(texts, CustomLayoutGroup::CustomLayoutType::Vertical, sizes.textsSpacing);
    layout->offset1 = Sizes().textsPadding;
    layout->offset2 = Sizes().textsPadding;

    Text* name = UiBuilder::Label(texts, "Name", "", sizes.nameFont, Color::White(), true);
    name->align = HAlign::Left;
    name->lineSpacing = sizes.nameLineSpacing;
    UiBuilder::HangFromTop(name->gameObject().Transform(), 0, 0, sizes.nameFont);
    // Unlike the fixed captions set with UiBuilder::Localize, this label gets no key here. The
    // form receives the component itself and the text type Items.
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    localized->localizeType = LocalizeType::Items;
    form.Name = localized;
    BuildDescription(texts, form);
    return texts;
}

// The cover hangs under the description rather than beside it, so it moves with the text and takes
// no place of its own in the texts' stack.
void ItemRowBuilder::BuildDescription(GameObject* texts, ItemFormLittle& form) {
    const auto& sizes = Sizes();
    Text* description = UiBuilder::Label(texts, "Description", "", sizes.descriptionFont,
                                         Colours().description);
    description->align = HAlign::Left;
    description->valign = VAlign::Top;
    UiBuilder::HangFromTop(description->gameObject().Transform(), 0, 0, sizes.descriptionFont);
    auto* localized = description->gameObject().AddComponent<LocalizatedText>();
    localized->localizeType = LocalizeType::Items;
    form.Description = localized;

    Image* hidden = UiBuilder::Picture(&description->gameObject(), "Hidden", "");
    // The cover has to fill the box it is given, whatever the picture's own proportions.
    hidden->preserveAspect = false;
    hidden->raycastTarget = false;
    UiBuilder::HangFromTop(hidden->gameObject().Transform(), 0, 0, sizes.descriptionFont);
    hidden->gameObject().SetActive(false);
    // The form gets the object as well as its image, the first to show or size the cover and the
    // second to change its picture.
    form.DescriptionHiddenRT = &hidden->gameObject();
    form.DescriptionHiddenImage = hidden;
}

// Price, free mark, premium mark, monthly cost and the advertisement counter
// share one line; the row shows the ones that apply.
void ItemRowBuilder::BuildPrices(GameObject* texts, ItemFormLittle& form, const Item& item) {
    // The children follow one another from the left: price, free mark, crown, monthly cost and,
    // for some items, the counter. The first three start hidden; the monthly cost and the counter
    // start visible.
    GameObject* prices = texts->CreateChild("Prices");
    prices->Transform().SetAnchored({0, 0}, {0, 0}, {100, Sizes().pricesHeight}, {0, 0});
    UiBuilder::Stack(prices, CustomLayoutGroup::CustomLayoutType::Horizontal, Sizes().pricesSpacing);

    GameObject* price = LineGroup(prices, "Price");
    LineIcon(price, "Coin", Sprites().money);
    form.Price = LineLabel(price, "Value", Colours().price, true);
    price->SetActive(false);
    form.PriceGO = price;

    Text* free = LineLabel(prices, "Free", Colours().free, true);
    UiBuilder::Localize(free, "ItemRowFree");
    free->gameObject().SetActive(false);
    form.FreeGO = &free->gameObject();

    GameObject* owned = &LineIcon(prices, "Owned", Sprites().crown)->gameObject();
    owned->SetActive(false);
    form.OwnedGO = owned;

    GameObject* month = LineGroup(prices, "Month");
    form.CostMonth = LineLabel(month, "Value", Colours().month, false);
    // Only the number is kept in the form; the words after it are fixed, so nothing needs to reach
    // them later.
    UiBuilder::Localize(LineLabel(month, "PerMonth", Colours().month, false), "ItemRowPerMonth");

    // Without ByAds no counter exists, and adSlider and adValueText stay unset in the form.
    if (item.ByAds) BuildAdCounter(prices, form);
}

void ItemRowBuilder::BuildAdCounter(GameObject* prices, ItemFormLittle& form) {
    GameObject* counter = LineGroup(prices, "AdCounter");
    LineIcon(counter, "Ad", Sprites().ad);
    Image* track = UiBuilder::Panel(counter, "Track", Colours().track, Sizes().adBarHeight / 2);
    track->raycastTarget = false;
    InLine(&track->gameObject(), Sizes().adBarWidth, Sizes().adBarHeight);
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Colours().adFill, Sizes().adBarHeight / 2);
    fill->raycastTarget = false;
    // The fill covers the whole track at first; as the slider's fillRect it is the part that shows
    // the progress.
    fill->gameObject().Transform().Stretch();
    auto* bar = counter->AddComponent<Slider>();
    // The bar only displays a value and must not be dragged.
    bar->interactable = false;
    bar->fillRect = &fill->gameObject();
    form.adSlider = bar;
    form.adValueText = LineLabel(counter, "Value", Colours().normal, true);
}

// The button asks for the card, or for an advertisement while a pet still
// waits for them; its word says what the tap does.
void ItemRowBuilder::BuildButton(GameObject* row, ItemFormLittle& form, const Item& item) {
    const auto& sizes = Sizes();
    Image* face = UiBuilder::Picture(row, "Button", Sprites().buttonActive);
    face->preserveAspect = false;
    face->gameObject().Transform().SetAnchored({1, 0.5f}, {-sizes.margin, 0},
                                               {sizes.buttonWidth, sizes.buttonHeight}, {1, 0.5f});
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    // form is a reference parameter, so the lambda stores the address of the form itself under the
    // name owner.
    button->onClick.AddListener(&form, [owner = &form] { owner->ClickButton(); });
    form.ButtonImage = face;

    Text* label = UiBuilder::Label(&face->gameObject(), "Available", "", sizes.buttonFont,
                                   Color::White(), true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(sizes.labelInset, 0, sizes.labelInset, sizes.buttonLabelLift);
    // The word is chosen once, while the row is built: a cost of 0 gives ItemRowTake and any other
    // cost gives ItemRowBuy. A later change of cost does not come back here.
    UiBuilder::Localize(label, IsFree(item) ? "ItemRowTake" : "ItemRowBuy");
    form.AvailableGO = &label->gameObject();

    // Both faces of the button exist from the start, the word visible and the sign hidden, so a
    // change of state only has to switch objects.
    GameObject* unavailable = face->gameObject().CreateChild("Unavailable");
    unavailable->Transform().Stretch();
    Image* sign =
        UiBuilder::Picture(unavailable, "Sign", item.ByAds ? Sprites().ad : Sprites().lock);
    sign->raycastTarget = false;
    // Y runs downwards, so the negative offset raises the sign above the button's centre.
    sign->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, -sizes.signLift}, {sizes.signSize, sizes.signSize});
    unavailable->SetActive(false);
    form.UnavailableGO = unavailable;
}
