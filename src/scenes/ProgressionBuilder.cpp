/*
 * Assembles the goals list, the daily calendar, the free money tile, their places on the main view
 * and the rating card, and fills the controllers' fields with the finished objects. Build makes
 * the two overlays first, because the buttons on the life page call their controllers and give
 * them badges and marks to drive. Goal rows are the exception: a template holds the recipe, and
 * BuildGoalRow runs on whatever root it is given. Child names such as Icon and Label are part of
 * the wiring, since later steps find objects by them.
 */
#include "scenes/ProgressionBuilder.h"

#include <string>

#include "advertising/AdsController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "progression/DailyController.h"
#include "progression/DailyData.h"
#include "progression/DailyItemForm.h"
#include "progression/FreeMoneyController.h"
#include "progression/GoalController.h"
#include "progression/GoalForm.h"
#include "progression/RateUsController.h"
#include "scenes/Palette.h"
#include "scenes/ProgressionStyle.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

const ProgressionStyle& Look() { return ProgressionStyle::Get(); }

// The static is made on the first call and lives until the program ends, so the address handed to
// the goals controller stays valid however often the scene is built.
const Template& GoalRowTemplate() {
    static const Template row("GoalRow", [](GameObject& root) { ProgressionBuilder::BuildGoalRow(root); });
    return row;
}

// The label is made empty and gets its words through the key, so callers pass a localization key
// and not visible text.
Text* Caption(GameObject* parent, const std::string& name, const std::string& key, float size,
              Color color = Color::White()) {
    Text* label = UiBuilder::Label(parent, name, "", size, color, true);
    UiBuilder::Localize(label, key);
    return label;
}

// Anchor and pivot run from {0, 0} at the top left to {1, 1} at the bottom right, and y grows
// downward. Offsets from a right or bottom edge are therefore negative: anchor and pivot {1, 0}
// with position {-10, 5} put the object 10 in from the right and 5 down.
void Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    object->Transform().SetAnchored(anchor, position, size, pivot);
}

// A veil over what lies below and a card on it with a title and a close button.
GameObject* OverlayCard(GameObject* parent, const std::string& name, const std::string& titleKey,
                        Weak<GameObject>& field, Button** close) {
    // Gives back three things: the card as the result, for the caller's content; the veil through
    // field, which is what gets hidden and shown; and the close button through close, which must
    // not be null and still needs its listener.
    const ProgressionStyle& s = Look();
    Image* veil = UiBuilder::Panel(parent, name, Palette::Deep().WithAlpha(s.veilAlpha));
    veil->gameObject().Transform().Stretch();
    // A button with no listener: the veil takes taps beside the card, so they do not press what
    // lies underneath, and they do not close the card either.
    veil->gameObject().AddComponent<Button>()->targetGraphic = veil;
    field = &veil->gameObject();
    Image* card = UiBuilder::Panel(&veil->gameObject(), "Content", Palette::Night(), s.cardCorner);
    // The same inset above and below keeps the card centred whatever the height of the screen.
    card->gameObject().Transform().Stretch(s.margin, s.cardTop, s.margin, s.cardTop);
    Text* title = Caption(&card->gameObject(), "Title", titleKey, s.titleFont, Palette::Gold());
    title->align = HAlign::Left;
    // The right inset is wider by the header's height, which leaves a square at the end of the
    // title line for the close button.
    UiBuilder::HangFromTop(title->gameObject().Transform(), s.margin + s.titleLeft, s.header + s.margin, s.header);
    *close = UiBuilder::SymbolButton(&card->gameObject(), "Close", "\xC3\x97", Palette::Slate());
    Place(&(*close)->gameObject(), {1, 0}, {-s.margin, s.closeTop}, {s.closeSize, s.closeSize}, {1, 0});
    return &card->gameObject();
}

// A picture with an amount beside it.
Text* Amount(GameObject* parent, const std::string& name, const std::string& icon, Color colour, float font) {
    // Sizes are multiples of the font, so one style serves small and large amounts: with font 20
    // and amountIcon 1.5 the picture is 30 square.
    const ProgressionStyle& s = Look();
    // The holder is not placed here. The caller gets the value's label, reaches the holder as its
    // parent and must position it.
    GameObject* holder = parent->CreateChild(name);
    Image* picture = UiBuilder::Picture(holder, "Icon", icon);
    Place(&picture->gameObject(), {0, 0.5f}, {0, 0}, {font * s.amountIcon, font * s.amountIcon}, {0, 0.5f});
    Text* value = UiBuilder::Label(holder, "Value", "", font, colour, true);
    value->align = HAlign::Left;
    value->wrap = false;
    // With wrapping off, a long amount can only shrink, down to the amountShrink fraction of its
    // font.
    value->fit = TextFit::Shrink;
    value->minFontSize = font * s.amountShrink;
    value->gameObject().Transform().Stretch(font * s.amountText, 0, 0, 0);
    return value;
}

}  // namespace

void ProgressionBuilder::Build(GameObject* canvas) {
    GameObject* overlays = canvas->Find("GameScreen/Overlays");
    GameObject* lifePage = canvas->Find("GameScreen/Pages/PageTabLife");
    // If either object is missing nothing is built at all, the rating card included. The canvas
    // itself must not be null.
    if (overlays == nullptr || lifePage == nullptr) return;
    GoalController* goals = BuildGoals(overlays);
    DailyController* daily = BuildDaily(overlays);
    BuildButtons(lifePage, *goals, *daily);
    BuildRateUs(canvas);
}

GoalController* ProgressionBuilder::BuildGoals(GameObject* overlays) {
    const ProgressionStyle& s = Look();
    GameObject* root = overlays->CreateChild("Goals");
    root->Transform().Stretch();
    // Inactive while it is being assembled, so the controller does not sit on an active object
    // with half its fields set.
    root->SetActive(false);
    auto* goals = root->AddComponent<GoalController>();
    Button* close = nullptr;
    GameObject* card = OverlayCard(root, "Field", "GoalsTitle", goals->FieldGO, &close);
    close->onClick.AddListener(goals, [goals] { goals->Close(); });
    // ScrollList returns the object that holds the rows; the visible window is its parent, and
    // that is what gets stretched below the header.
    GameObject* list = UiBuilder::ScrollList(card, "List", "Rows");
    list->Parent()->Transform().Stretch(s.margin, s.header + s.listTop, s.margin, s.margin);
    goals->GoalParent = list;
    goals->GoalTemplate = &GoalRowTemplate();
    // The same style value sets the height inside BuildGoalRow, so the controller's spacing and
    // the real rows agree.
    goals->rowHeight = s.rowHeight;
    goals->rowGap = s.rowGap;
    // The field is hidden before the root is switched on, so the controller becomes active without
    // the card showing. The reverse order would leave the card visible in between.
    goals->FieldGO.Get()->SetActive(false);
    root->SetActive(true);
    return goals;
}

// Builds one row on an existing root. Beside the named fields, the form gets two lists, HideImages
// and HideTexts, with the row's ordinary pictures and labels; a part added to the row belongs in
// one of them if it is to vanish with the rest.
void ProgressionBuilder::BuildGoalRow(GameObject& row) {
    const ProgressionStyle& s = Look();
    auto* back = row.AddComponent<Image>();
    back->color = Palette::Chip();
    back->cornerRadius = s.rowCorner;
    UiBuilder::HangFromTop(row.Transform(), 0, 0, s.rowHeight);
    auto* form = row.AddComponent<GoalForm>();
    form->HideImages.emplace_back(back);

    Image* halo = UiBuilder::Panel(&row, "IconHalo", Palette::Slate(), s.haloSize / 2);
    Place(&halo->gameObject(), {0, 0.5f}, {s.margin, 0}, {s.haloSize, s.haloSize}, {0, 0.5f});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon", "");
    icon->gameObject().Transform().Stretch(s.iconInset, s.iconInset, s.iconInset, s.iconInset);
    form->Icon = icon;
    form->HideImages.emplace_back(halo);
    form->HideImages.emplace_back(icon);

    Text* name = UiBuilder::Label(&row, "Name", "", s.nameFont, Color::White(), true);
    name->align = HAlign::Left;
    name->lineSpacing = s.goalNameSpacing;
    name->fit = TextFit::Shrink;
    name->minFontSize = s.goalNameMinFont;
    name->gameObject().Transform().Stretch(s.goalTextLeft, s.goalNameTop, s.goalTextRight, s.goalNameBottom);
    // No key is set here, just the kind of text. The form gets the localizing component as
    // NameText, while the hide list gets the label itself.
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    localized->localizeType = LocalizeType::Goals;
    form->NameText = localized;
    form->HideTexts.emplace_back(name);

    GameObject* rewardLine = row.CreateChild("Reward");
    // The strip is measured from the row's top: with a row of 100, rewardHeight 40 and
    // rewardBottom 10 it runs from 60 to 90, so it is 30 high and not 40.
    rewardLine->Transform().Stretch(s.goalTextLeft, s.rowHeight - s.rewardHeight, s.goalTextRight, s.rewardBottom);
    Text* reward = Amount(rewardLine, "Amount", s.moneyPicture, Palette::Gold(), s.valueFont);
    reward->gameObject().Parent()->Transform().Stretch();
    form->RewardText = reward;
    form->HideTexts.emplace_back(reward);
    // Amount returns just the label, so its picture is fetched by the name Icon that Amount gives
    // it.
    form->HideImages.emplace_back(reward->gameObject().Parent()->Find("Icon")->GetComponent<Image>());

    Image* face = UiBuilder::Picture(&row, "Get", s.getPicture);
    // The picture is stretched to getSize exactly instead of keeping its own proportions.
    face->preserveAspect = false;
    Place(&face->gameObject(), {1, 0.5f}, {-s.margin, 0}, s.getSize, {1, 0.5f});
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    button->disabledColor = s.getDisabled;
    Text* get = Caption(&face->gameObject(), "Label", "GoalGet", s.valueFont);
    get->wrap = false;
    get->fit = TextFit::Shrink;
    // The extra inset at the bottom moves the middle of the label's box up by half of
    // getLabelLift.
    get->gameObject().Transform().Stretch(s.getLabelInset, 0, s.getLabelInset, s.getLabelLift);
    button->onClick.AddListener(form, [form] { form->ClickGet(); });
    form->GetButton = button;
    form->HideImages.emplace_back(face);
    form->HideTexts.emplace_back(get);

    // The flying amount goes into fields of its own and stays out of the hide lists, so it can
    // still be seen when the row's other parts are hidden.
    GameObject* effect = row.CreateChild("Effect");
    Place(effect, {1, 0}, {-s.margin - s.effectFromRight.x, s.effectFromRight.y}, s.effectSize, {1, 0});
    Text* flying = Amount(effect, "Flying", s.moneyPicture, Palette::Gold(), s.valueFont);
    flying->gameObject().Parent()->Transform().Stretch();
    form->EffectRT = effect;
    form->EffectValueText = flying;
    form->EffectMoneyImage = flying->gameObject().Parent()->Find("Icon")->GetComponent<Image>();
    // Negated because y grows downward: a rise of 30 becomes -30.
    form->y2 = -s.effectRise;
}

DailyController* ProgressionBuilder::BuildDaily(GameObject* overlays) {
    const ProgressionStyle& s = Look();
    GameObject* root = overlays->CreateChild("Daily");
    root->Transform().Stretch();
    root->SetActive(false);
    auto* daily = root->AddComponent<DailyController>();
    // Timings, the parrot item and the status key come from the daily data, while the pictures
    // come from the style.
    const DailyData& data = DailyData::Get();
    daily->addSecond = data.addSecond;
    daily->addSecondAtStart = data.addSecondAtStart;
    daily->secondIfCheat = data.secondIfCheat;
    daily->animationTime = data.animationTime;
    daily->animScale = data.animScale;
    daily->parrotItem = data.parrotItem;
    daily->statusKey = data.statusKey;
    // Has to be set before the days are made, because BuildDay gives each day this controller's
    // inactive picture as its starting face.
    daily->spriteActive = s.dayActivePicture;
    daily->spriteInactive = s.dayInactivePicture;

    Button* close = nullptr;
    GameObject* card = OverlayCard(root, "Field", "DailyTitle", daily->FieldGO, &close);
    close->onClick.AddListener(daily, [daily] { daily->Close(); });
    BuildDailyStatus(card, *daily);

    GameObject* calendar = card->CreateChild("Calendar");
    Place(calendar, {0.5f, 0}, {0, s.header + s.calendarTop}, s.calendarSize, {0.5f, 0});
    // Days are added in order, so the form at position i in Forms belongs to day i, counted from
    // zero.
    for (int i = 0; i < DailyController::Days; ++i) BuildDay(calendar, *daily, i);
    Image* overlay = UiBuilder::Panel(calendar, "Dark", Palette::Deep().WithAlpha(s.darkAlpha), s.darkCorner);
    // Negative insets push the dark panel past the calendar by darkOverhang on all four sides.
    overlay->gameObject().Transform().Stretch(-s.darkOverhang, -s.darkOverhang, -s.darkOverhang, -s.darkOverhang);
    overlay->gameObject().SetActive(false);
    daily->Overlay = &overlay->gameObject();
    // The days are anchored to the calendar's middle, so {0, 0} is that middle in their own
    // coordinates.
    daily->centrePoint = {0, 0};
    // As with the goals: first hide the field, then switch the root on.
    daily->FieldGO.Get()->SetActive(false);
    root->SetActive(true);
    return daily;
}

void ProgressionBuilder::BuildDailyStatus(GameObject* card, DailyController& daily) {
    const ProgressionStyle& s = Look();
    Text* status = UiBuilder::Label(card, "Status", "", s.nameFont, Palette::Mist(), false);
    status->align = HAlign::Left;
    status->wrap = false;
    status->fit = TextFit::Shrink;
    UiBuilder::HangFromTop(status->gameObject().Transform(), s.margin + s.titleLeft, s.margin + s.titleLeft,
                           s.statusHeight);
    // HangFromTop takes no distance from the top, so the line is moved below the title afterwards.
    status->gameObject().Transform().anchoredPosition.y = s.header;
    daily.StatusText = status;

    // A strip along the card's lower edge: the day chip at its left, and beside it the space
    // shared by the ready and waiting panels.
    GameObject* bottom = card->CreateChild("Bottom");
    bottom->Transform().SetAnchored({0.5f, 1}, {0, -s.margin}, s.bottomSize, {0.5f, 1});
    Image* dayChip = UiBuilder::Panel(bottom, "DayChip", Palette::Slate(), s.chipCorner);
    Place(&dayChip->gameObject(), {0, 0.5f}, {0, 0}, s.dayChipSize, {0, 0.5f});
    Text* dayCaption = Caption(&dayChip->gameObject(), "Caption", "DailyDayCaption", s.smallFont, Palette::Mist());
    Place(&dayCaption->gameObject(), {0.5f, 0}, {0, s.dayCaptionTop}, s.dayCaptionSize, {0.5f, 0});
    // Shows 1 until something writes to DayText.
    Text* dayNumber = UiBuilder::Label(&dayChip->gameObject(), "Number", "1", s.dayNumberFont, Palette::Gold(), true);
    Place(&dayNumber->gameObject(), {0.5f, 1}, {0, -s.dayNumberBottom}, s.dayNumberSize, {0.5f, 1});
    daily.DayText = dayNumber;

    Image* ready = UiBuilder::Panel(bottom, "Ready", Palette::Mint().WithAlpha(s.readyAlpha), s.chipCorner);
    // Ready and NotReady fill the same rectangle, from readyLeft to the strip's right edge, so
    // showing both would lay one over the other. Neither is hidden here; the controller holds
    // both.
    ready->gameObject().Transform().Stretch(s.readyLeft, s.readyInset, 0, s.readyInset);
    Text* readyText = Caption(&ready->gameObject(), "Text", "DailyReady", s.valueFont, Color::White());
    readyText->gameObject().Transform().Stretch(s.readyTextInset, 0, s.readyTextInset, 0);
    daily.ReadyGO = &ready->gameObject();

    Image* waiting = UiBuilder::Panel(bottom, "NotReady", Palette::Chip(), s.chipCorner);
    waiting->gameObject().Transform().Stretch(s.readyLeft, s.readyInset, 0, s.readyInset);
    Text* next = Caption(&waiting->gameObject(), "Caption", "DailyNext", s.smallFont, Palette::Mist());
    Place(&next->gameObject(), {0.5f, 0}, {0, s.nextTop}, s.nextSize, {0.5f, 0});
    Text* countdown = UiBuilder::Label(&waiting->gameObject(), "Countdown", "", s.countdownFont, Palette::Gold(), true);
    countdown->wrap = false;
    // The caption hangs from the panel's top and the countdown stands on its bottom, so a change
    // of panel height moves them apart and not over each other.
    Place(&countdown->gameObject(), {0.5f, 1}, {0, -s.countdownBottom}, s.countdownSize, {0.5f, 1});
    daily.NotReadyGO = &waiting->gameObject();
    daily.CountdownText = countdown;
}

// Four days above, three below; each rests where it was placed.
void ProgressionBuilder::BuildDay(GameObject* calendar, DailyController& daily, int index) {
    // The index counts from zero and must have an entry in the daily data's days. The split into
    // rows below is made for seven days.
    const ProgressionStyle& s = Look();
    const bool top = index < 4;
    const int column = top ? index : index - 4;
    // A float, so that half of count - 1 is 1.5 for the upper row and not 1.
    const float count = top ? 4 : 3;
    // Centres the row on the calendar. With days 100 wide and a gap of 10, index 1 lies at (1 -
    // 1.5) * 110 = -55; in the lower row index 4 lies at (0 - 1) * 110 = -110 and index 5 at 0.
    const float x = (column - (count - 1) / 2) * (s.daySize.x + s.dayGap);
    // Each row keeps dayRowGap from the middle line, so the space between the rows is twice that:
    // with a gap of 5 they stand 10 apart.
    const float y = top ? -(s.daySize.y / 2 + s.dayRowGap) : s.daySize.y / 2 + s.dayRowGap;
    Image* back = UiBuilder::Picture(calendar, "Day" + std::to_string(index + 1), daily.spriteInactive);
    back->preserveAspect = false;
    GameObject* day = &back->gameObject();
    Place(day, {0.5f, 0.5f}, {x, y}, s.daySize, {0.5f, 0.5f});
    auto* form = day->AddComponent<DailyItemForm>();
    form->Holder = day;
    form->BackImage = back;

    Text* title = UiBuilder::Label(day, "Title", "", s.smallFont, Color::White(), true);
    auto* localized = title->gameObject().AddComponent<LocalizatedText>();
    // Text keys count from one, so index 0 uses DailyDay1.
    localized->key = "DailyDay" + std::to_string(index + 1);
    title->wrap = false;
    title->fit = TextFit::Shrink;
    Place(&title->gameObject(), {0.5f, 0}, {0, s.dayTitleTop}, {s.daySize.x - s.dayTitleTrim, s.dayTitleHeight},
          {0.5f, 0});

    // On a parrot day the two amounts take other heights, to go with the parrot's picture added
    // below.
    const bool parrotDay = DailyData::Get().days[index].parrotDay;
    Text* stat = Amount(day, "Stat", s.healthPicture, Palette::Mint(), s.smallFont);
    Place(stat->gameObject().Parent(), {0.5f, 0}, {0, parrotDay ? s.parrotStatTop : s.statTop}, s.amountSize,
          {0.5f, 0});
    Text* money = Amount(day, "Money", s.moneyPicture, Palette::Gold(), s.smallFont);
    Place(money->gameObject().Parent(), {0.5f, 0}, {0, parrotDay ? s.parrotMoneyTop : s.moneyTop}, s.amountSize,
          {0.5f, 0});
    form->StatHolder = stat->gameObject().Parent();
    form->MoneyHolder = money->gameObject().Parent();
    form->StatValueText = stat;
    form->MoneyValueText = money;
    // ParrotImage is filled on parrot days alone; on other days it keeps its initial value, and
    // code using the form has to allow for that.
    if (parrotDay) {
        Image* parrot = UiBuilder::Picture(day, "Parrot", s.parrotPicture);
        Place(&parrot->gameObject(), {0.5f, 0}, {0, s.parrotTop}, {s.parrotSize, s.parrotSize}, {0.5f, 0});
        form->ParrotImage = &parrot->gameObject();
    }

    Button* get = UiBuilder::TextButton(day, "Get", "", Palette::Mint());
    // The label comes with the button and is found by its name. It is fetched to fit the small day
    // and to get its text by key, which is why the button is made with empty text.
    Text* label = get->gameObject().Find("Label")->GetComponent<Text>();
    label->fontSize = s.smallFont;
    label->wrap = false;
    label->fit = TextFit::Shrink;
    UiBuilder::Localize(label, "GoalGet");
    Place(&get->gameObject(), {0.5f, 1}, {0, -s.dayGetBottom}, {s.daySize.x - s.dayGetTrim, s.dayGetHeight}, {0.5f, 1});
    get->onClick.AddListener(form, [form] { form->Get(); });
    form->GetButton = get;
    // Hidden from the start; the form keeps it in GetButton.
    get->gameObject().SetActive(false);
    daily.Forms.emplace_back(form);
}

// The round buttons down the left of the main view.
void ProgressionBuilder::BuildButtons(GameObject* lifePage, GoalController& goals, DailyController& daily) {
    const ProgressionStyle& s = Look();
    // Makes a button at the left margin, so callers choose just the name, the picture and the
    // height. The style is captured by reference, which is fine as the helper runs within this
    // function alone.
    const auto side = [lifePage, &s](const char* name, const std::string& icon, float top) {
        Button* button = UiBuilder::IconButton(lifePage, name, icon, Palette::Slate());
        Place(&button->gameObject(), {0, 0}, {s.margin, top}, {s.sideButton, s.sideButton}, {0, 0});
        button->gameObject().Find("Icon")->Transform().Stretch(s.sideIconInset, s.sideIconInset, s.sideIconInset,
                                                               s.sideIconInset);
        return button;
    };
    // Here the offset points outward: right by x and, as y is negated, up by y. With {6, 6} the
    // badge sticks out of its parent's corner by 6 both ways. It ignores taps, so pressing it
    // still presses the button.
    const auto badge = [&s](GameObject* parent, const char* name, Color colour, float size) {
        Image* mark = UiBuilder::Panel(parent, name, colour, size / 2);
        Place(&mark->gameObject(), {1, 0}, {s.badgeFromCorner.x, -s.badgeFromCorner.y}, {size, size}, {1, 0});
        mark->raycastTarget = false;
        return mark;
    };
    Button* goalsButton = side("GoalsButton", s.goalsPicture, s.goalsTop);
    // The listener keeps a reference to the controller, which therefore has to live as long as the
    // button can be pressed.
    goalsButton->onClick.AddListener(&goals, [&goals] { goals.Show(); });
    Image* count = badge(&goalsButton->gameObject(), "Badge", Palette::Heart(), s.goalsBadgeSize);
    Text* countText = UiBuilder::Label(&count->gameObject(), "Text", "0", s.goalsBadgeFont, Color::White(), true);
    countText->wrap = false;
    countText->gameObject().Transform().Stretch();
    // No badge shows at first; the controller gets both the badge and its text to update.
    count->gameObject().SetActive(false);
    goals.DetectorCompleted = &count->gameObject();
    goals.DetectorText = countText;

    Button* dailyButton = side("DailyButton", s.dailyPicture, s.dailyTop);
    dailyButton->onClick.AddListener(&daily, [&daily] { daily.Open(); });
    daily.DailyButton = &dailyButton->gameObject();
    Image* parrot = UiBuilder::Picture(&dailyButton->gameObject(), "ParrotMark", s.parrotPicture);
    Place(&parrot->gameObject(), {1, 0}, {s.parrotMarkFromCorner.x, -s.parrotMarkFromCorner.y},
          {s.parrotMarkSize, s.parrotMarkSize}, {1, 0});
    parrot->raycastTarget = false;
    daily.ParrotGO = &parrot->gameObject();
    // In the button's place once the calendar is finished: the calendar, faded, ticked off.
    Image* finished =
        UiBuilder::Panel(lifePage, "DailyDone", Palette::Slate().WithAlpha(s.doneAlpha), s.sideButton / 2);
    // The same corner, offset and size as the daily button, so one can replace the other without a
    // shift. Moving dailyTop moves both.
    Place(&finished->gameObject(), {0, 0}, {s.margin, s.dailyTop}, {s.sideButton, s.sideButton}, {0, 0});
    finished->raycastTarget = false;
    Image* faded = UiBuilder::Picture(&finished->gameObject(), "Calendar", s.dailyPicture);
    faded->gameObject().Transform().Stretch(s.sideIconInset, s.sideIconInset, s.sideIconInset, s.sideIconInset);
    // Changes the alpha alone, so the picture keeps its tint.
    faded->color.a = s.doneIconAlpha;
    Image* tick = UiBuilder::Picture(&finished->gameObject(), "Done", s.donePicture);
    // Used as it stands, without a change of sign: in the style, positive values push the tick out
    // past the lower right corner and negative ones pull it in.
    Place(&tick->gameObject(), {1, 1}, s.tickFromCorner, {s.tickSize, s.tickSize}, {1, 1});
    finished->gameObject().SetActive(false);
    daily.StickGO = &finished->gameObject();
    BuildFreeMoney(lifePage, s.freeMoneyTop);
}

void ProgressionBuilder::BuildFreeMoney(GameObject* lifePage, float top) {
    const ProgressionStyle& s = Look();
    GameObject* root = lifePage->CreateChild("FreeMoney");
    Place(root, {0, 0}, {s.margin, top}, s.freeMoneySize, {0, 0});
    auto* controller = root->AddComponent<FreeMoneyController>();
    // Two faces are built over the same area, one to tap and one for waiting. They share their
    // layout, so a change to it reaches both, and the controller receives them as HaveAdGO and
    // NoAdGO.
    for (bool available : {true, false}) {
        Image* face = UiBuilder::Panel(root, available ? "Have" : "None",
                                       available ? Palette::Mint() : Palette::Slate(), s.freeMoneyCorner);
        face->gameObject().Transform().Stretch();
        Image* icon = UiBuilder::Picture(&face->gameObject(), "Icon", s.moneyPicture);
        // The coin's offset is negated, which puts it left of the middle.
        Place(&icon->gameObject(), {0.5f, 0}, {-s.coinShift, s.coinTop}, {s.coinSize, s.coinSize}, {0.5f, 0});
        Image* ad = UiBuilder::Picture(&face->gameObject(), "Ad", s.adPicture);
        Place(&ad->gameObject(), {0.5f, 0}, s.adPlace, {s.adSize, s.adSize}, {0.5f, 0});
        Text* value = UiBuilder::Label(&face->gameObject(), "Reward", "", s.smallFont, Color::White(), true);
        value->wrap = false;
        value->fit = TextFit::Shrink;
        value->minFontSize = s.rewardMinFont;
        Place(&value->gameObject(), {0.5f, 1}, {0, -s.rewardLabelBottom}, s.rewardLabelSize, {0.5f, 1});
        if (available) {
            // Just this face gets a button, so a tap on the waiting one claims nothing. Its label
            // is also the one handed over for the reward's amount.
            auto* button = face->gameObject().AddComponent<Button>();
            button->targetGraphic = face;
            button->onClick.AddListener(controller, [controller] { controller->ClickGet(); });
            controller->HaveAdGO = &face->gameObject();
            controller->MoneyRewardText = value;
        } else {
            face->color.a = s.waitAlpha;
            icon->color.a = s.waitIconAlpha;
            ad->color.a = s.waitIconAlpha;
            // The waiting face shows a fixed localized text in the place of the amount.
            UiBuilder::Localize(value, "FreeMoneyWait");
            value->color = Palette::Mist();
            controller->NoAdGO = &face->gameObject();
        }
    }
}

RateUsController* ProgressionBuilder::BuildRateUs(GameObject* canvas) {
    const ProgressionStyle& s = Look();
    GameObject* root = canvas->CreateChild("RateUs");
    // Unlike the two overlays, this root stays active during assembly; the veil inside it is what
    // gets hidden at the end.
    root->Transform().Stretch();
    auto* rate = root->AddComponent<RateUsController>();
    Image* veil = UiBuilder::Panel(root, "Field", Palette::Deep().WithAlpha(s.rateVeilAlpha));
    veil->gameObject().Transform().Stretch();
    veil->gameObject().AddComponent<Button>()->targetGraphic = veil;
    rate->FieldGO = &veil->gameObject();
    Image* card = UiBuilder::Panel(&veil->gameObject(), "Card", Palette::Night(), s.rateCorner);
    Place(&card->gameObject(), {0.5f, 0.5f}, {0, 0}, s.rateCardSize, {0.5f, 0.5f});
    GameObject* body = &card->gameObject();
    Text* text = UiBuilder::Label(body, "Text", "", s.valueFont, Color::White(), true);
    text->fit = TextFit::Shrink;
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.rateTextTop}, s.rateTextSize, {0.5f, 0});
    // The controller receives the localizing component and not the label, and no key is set yet.
    rate->Text = text->gameObject().AddComponent<LocalizatedText>();
    // Set before the loop, because the stars take StarCommon as their first picture.
    rate->StarCommon = s.starOffPicture;
    rate->StarChosen = s.starOnPicture;
    for (int i = 0; i < 5; ++i) {
        Button* star = UiBuilder::IconButton(body, "Star" + std::to_string(i + 1), rate->StarCommon, Color::Clear());
        // The third star stands in the middle: with a pitch of 60 the five lie at -120, -60, 0, 60
        // and 120.
        Place(&star->gameObject(), {0.5f, 0}, {(i - 2) * s.starPitch, s.starTop}, {s.starSize, s.starSize}, {0.5f, 0});
        // The star's number is copied into the listener, so it does not change with the loop.
        // Clicks report 1 to 5, while StarImages counts from 0 to 4.
        star->onClick.AddListener(rate, [rate, i] { rate->ClickStar(i + 1); });
        rate->StarImages[i] = star->gameObject().Find("Icon")->GetComponent<Image>();
    }
    // The three groups made with this share one place at the foot of the card, so they are meant
    // to be seen one at a time. They are not hidden here; the controller gets all three.
    const auto block = [body, &s](const char* name) {
        GameObject* group = body->CreateChild(name);
        group->Transform().SetAnchored({0.5f, 1}, {0, -s.blockBottom}, s.blockSize, {0.5f, 1});
        return group;
    };
    // Returns the button without a listener, so each caller adds its own. The x is measured from
    // the group's middle, and negative values go left.
    const auto button = [rate, &s](GameObject* parent, const char* name, const char* key, Color colour, float x,
                                   float w) {
        Button* b = UiBuilder::TextButton(parent, name, "", colour);
        Place(&b->gameObject(), {0.5f, 1}, {x, 0}, {w, s.rateButtonHeight}, {0.5f, 1});
        Text* label = b->gameObject().Find("Label")->GetComponent<Text>();
        label->fit = TextFit::Shrink;
        label->wrap = false;
        UiBuilder::Localize(label, key);
        return b;
    };
    GameObject* start = block("Start");
    Text* hint = Caption(start, "Hint", "RateHint", s.smallFont, Palette::Mist());
    hint->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, s.hintSize, {0.5f, 0});
    button(start, "Later", "RateLater", Palette::Slate(), 0, s.laterWidth)->onClick.AddListener(rate, [rate] {
        rate->ClickLazy();
    });
    GameObject* bad = block("Bad");
    // Close and both Later buttons lead to the same ClickLazy.
    button(bad, "Close", "RateClose", Palette::Slate(), 0, s.laterWidth)->onClick.AddListener(rate, [rate] {
        rate->ClickLazy();
    });
    GameObject* good = block("Good");
    Button* go = button(good, "Rate", "RateButton", Palette::Mint(), s.rateShift, s.rateWidth);
    go->onClick.AddListener(rate, [rate] { rate->ClickRate(); });
    rate->RateButton = go;
    // Relies on the label having been localized inside the helper; the component is fetched so
    // that the controller can reach the button's text.
    rate->RateButtonText = go->gameObject().Find("Label")->GetComponent<LocalizatedText>();
    // The two buttons stand on either side of the middle: Rate to the right by rateShift, Later to
    // the left by sideLaterShift.
    button(good, "Later", "RateLater", Palette::Slate(), -s.sideLaterShift, s.sideLaterWidth)
        ->onClick.AddListener(rate, [rate] { rate->ClickLazy(); });
    rate->StartGO = start;
    rate->BadGO = bad;
    rate->GoodGO = good;
    // Hidden last, once the controller has its fields; showing the card again means switching
    // FieldGO on.
    veil->gameObject().SetActive(false);
    return rate;
}
