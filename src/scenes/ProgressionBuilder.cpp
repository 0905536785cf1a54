/*
 * Builds the progression part of the game screen and wires it to its controllers. Build finds the
 * overlays and the main page, makes the goals panel and the daily calendar first, then the side
 * buttons, which open those two and also fill further fields of their controllers, and last the
 * rating prompt. The controllers sit on roots that stay active, while the visible field below each
 * root starts hidden, so opening and closing concerns the field alone. Small helpers set up the
 * captions, amounts and overlay cards that the panels share. Positions are counted from the anchor
 * with y growing downwards, so parts hung from a bottom edge have negative offsets.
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
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

constexpr float Margin = 24;
constexpr float CardTop = 20;
constexpr float Header = 120;
constexpr float RowHeight = 210;
constexpr float RowGap = 16;
constexpr float TitleFont = 52;
constexpr float NameFont = 38;
constexpr float ValueFont = 42;
constexpr float SmallFont = 32;
// Four days with gaps of 20 take 4 * 230 + 3 * 20 = 980 of the calendar's 1000 units of width. Two
// rows with a gap of 30 take 630 of its 700 units of height. Change these sizes together.
constexpr float DayWidth = 230;
constexpr float DayHeight = 300;
constexpr float CalendarHeight = 700;
constexpr float SideButton = 150;

// A local static is made on the first call and lives until the program ends, so the address kept
// in GoalController stays valid however often the scene is built.
const Template& GoalRowTemplate() {
    static const Template row("GoalRow", [](GameObject& root) { ProgressionBuilder::BuildGoalRow(root); });
    return row;
}

// The label starts empty because its words come from the key through Localize.
Text* Caption(GameObject* parent, const std::string& name, const std::string& key, float size,
              Color color = Color::White()) {
    Text* label = UiBuilder::Label(parent, name, "", size, color, true);
    UiBuilder::Localize(label, key);
    return label;
}

void Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    object->Transform().SetAnchored(anchor, position, size, pivot);
}

// A veil over what lies below and a card on it with a title and a close button.
GameObject* OverlayCard(GameObject* parent, const std::string& name, const std::string& titleKey,
                        Weak<GameObject>& field, Button** close) {
    Image* veil = UiBuilder::Panel(parent, name, Palette::Deep().WithAlpha(0.75f));
    veil->gameObject().Transform().Stretch();
    // This button has no listener: it takes the taps that land beside the card, so they neither
    // close the panel nor reach what lies below.
    veil->gameObject().AddComponent<Button>()->targetGraphic = veil;
    // The caller's field refers to the veil, not to the card, so switching it hides both at once.
    field = &veil->gameObject();
    Image* card = UiBuilder::Panel(&veil->gameObject(), "Content", Palette::Night(), 36);
    card->gameObject().Transform().Stretch(Margin, CardTop, Margin, CardTop);
    Text* title = Caption(&card->gameObject(), "Title", titleKey, TitleFont, Palette::Gold());
    title->align = HAlign::Left;
    // The right margin of 144 keeps the title clear of the close button, which takes up 24 + 88 =
    // 112 units from the right edge.
    UiBuilder::HangFromTop(title->gameObject().Transform(), Margin + 16, Header + Margin, Header);
    *close = UiBuilder::SymbolButton(&card->gameObject(), "Close", "\xC3\x97", Palette::Slate());
    Place(&(*close)->gameObject(), {1, 0}, {-Margin, 16}, {88, 88}, {1, 0});
    return &card->gameObject();
}

// A picture with an amount beside it.
Text* Amount(GameObject* parent, const std::string& name, const std::string& icon, Color colour, float font) {
    // The holder gets no place of its own here. Callers reach it as the parent of the returned
    // label and must position it themselves.
    GameObject* holder = parent->CreateChild(name);
    Image* picture = UiBuilder::Picture(holder, "Icon", icon);
    Place(&picture->gameObject(), {0, 0.5f}, {0, 0}, {font * 1.2f, font * 1.2f}, {0, 0.5f});
    Text* value = UiBuilder::Label(holder, "Value", "", font, colour, true);
    value->align = HAlign::Left;
    value->wrap = false;
    value->fit = TextFit::Shrink;
    value->minFontSize = font * 0.6f;
    // All sizes follow the font. At 42 the icon is 50.4 wide and the text starts at 58.8, which
    // leaves a gap of 8.4, and the text may shrink to 25.2 before it stops fitting.
    value->gameObject().Transform().Stretch(font * 1.4f, 0, 0, 0);
    return value;
}

}  // namespace

void ProgressionBuilder::Build(GameObject* canvas) {
    GameObject* overlays = canvas->Find("GameScreen/Overlays");
    GameObject* lifePage = canvas->Find("GameScreen/Pages/PageTabLife");
    // Either nothing is built or everything is: without one of these two places even the rating
    // prompt, which needs only the canvas, is left out.
    if (overlays == nullptr || lifePage == nullptr) return;
    GoalController* goals = BuildGoals(overlays);
    DailyController* daily = BuildDaily(overlays);
    // Needs both controllers, since it stores the badge, the marks and the buttons in their
    // fields.
    BuildButtons(lifePage, *goals, *daily);
    BuildRateUs(canvas);
}

GoalController* ProgressionBuilder::BuildGoals(GameObject* overlays) {
    GameObject* root = overlays->CreateChild("Goals");
    root->Transform().Stretch();
    // The root stays off until the controller has its list, template and row sizes, and is
    // switched on at the end. By then the field inside is off, so the controller is active with
    // the panel closed.
    root->SetActive(false);
    auto* goals = root->AddComponent<GoalController>();
    Button* close = nullptr;
    GameObject* card = OverlayCard(root, "Field", "GoalsTitle", goals->FieldGO, &close);
    close->onClick.AddListener(goals, [goals] { goals->Close(); });
    GameObject* list = UiBuilder::ScrollList(card, "List", "Rows");
    // ScrollList returns the inner object that holds the rows. Its parent is the visible window,
    // and that is what gets the margins, starting 10 units below the header.
    list->Parent()->Transform().Stretch(Margin, Header + 10, Margin, Margin);
    goals->GoalParent = list;
    goals->GoalTemplate = &GoalRowTemplate();
    // The same RowHeight shapes the row template, so the controller's spacing and the real height
    // of a row agree.
    goals->rowHeight = RowHeight;
    goals->rowGap = RowGap;
    goals->FieldGO.Get()->SetActive(false);
    root->SetActive(true);
    return goals;
}

// Fills one row and registers its parts with GoalForm. Each image and text that belongs to the
// resting row goes into HideImages or HideTexts, so a part added later has to be listed there too
// if it is to vanish with the others. The flying reward at the end is kept out of both lists and
// has its own fields.
void ProgressionBuilder::BuildGoalRow(GameObject& row) {
    auto* back = row.AddComponent<Image>();
    back->color = Palette::Chip();
    back->cornerRadius = 28;
    UiBuilder::HangFromTop(row.Transform(), 0, 0, RowHeight);
    auto* form = row.AddComponent<GoalForm>();
    form->HideImages.emplace_back(back);

    Image* halo = UiBuilder::Panel(&row, "IconHalo", Palette::Slate(), 70);
    Place(&halo->gameObject(), {0, 0.5f}, {Margin, 0}, {140, 140}, {0, 0.5f});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon", "");
    icon->gameObject().Transform().Stretch(14, 14, 14, 14);
    form->Icon = icon;
    form->HideImages.emplace_back(halo);
    form->HideImages.emplace_back(icon);

    Text* name = UiBuilder::Label(&row, "Name", "", NameFont, Color::White(), true);
    name->align = HAlign::Left;
    name->lineSpacing = 0.95f;
    name->fit = TextFit::Shrink;
    name->minFontSize = 28;
    // The name keeps clear of its neighbours: the halo ends at 24 + 140 = 164 on the left, and the
    // button begins 24 + 250 = 274 from the right. Vertically it covers 16 to 134 of the 210
    // units, above the reward line that starts at 140.
    name->gameObject().Transform().Stretch(190, 16, 290, 76);
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    // Only the kind of text is chosen here. The key is not set, since the template serves every
    // goal.
    localized->localizeType = LocalizeType::Goals;
    form->NameText = localized;
    form->HideTexts.emplace_back(name);

    GameObject* rewardLine = row.CreateChild("Reward");
    rewardLine->Transform().Stretch(190, RowHeight - 70, 290, 14);
    Text* reward = Amount(rewardLine, "Amount", "icons/money.svg", Palette::Gold(), ValueFont);
    // The amount's holder fills the reward line, which already carries the position.
    reward->gameObject().Parent()->Transform().Stretch();
    form->RewardText = reward;
    form->HideTexts.emplace_back(reward);
    // Amount returns only the label, so its picture is found by name next to it. Renaming Icon in
    // Amount would break this lookup and the one for the effect below.
    form->HideImages.emplace_back(reward->gameObject().Parent()->Find("Icon")->GetComponent<Image>());

    Image* face = UiBuilder::Picture(&row, "Get", "ui/button_get_active.svg");
    // The face has to fill 250 by 110 exactly, whatever the proportions of the picture.
    face->preserveAspect = false;
    Place(&face->gameObject(), {1, 0.5f}, {-Margin, 0}, {250, 110}, {1, 0.5f});
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    button->disabledColor = {0.55f, 0.55f, 0.6f, 0.6f};
    Text* get = Caption(&face->gameObject(), "Label", "GoalGet", ValueFont);
    get->wrap = false;
    get->fit = TextFit::Shrink;
    // The extra 8 units at the bottom lift the centre of the label by 4.
    get->gameObject().Transform().Stretch(12, 0, 12, 8);
    // The listener belongs to the form of this very row, so each copy made from the template must
    // end up with its own.
    button->onClick.AddListener(form, [form] { form->ClickGet(); });
    form->GetButton = button;
    form->HideImages.emplace_back(face);
    form->HideTexts.emplace_back(get);

    GameObject* effect = row.CreateChild("Effect");
    Place(effect, {1, 0}, {-Margin - 20, 10}, {240, 70}, {1, 0});
    Text* flying = Amount(effect, "Flying", "icons/money.svg", Palette::Gold(), ValueFont);
    flying->gameObject().Parent()->Transform().Stretch();
    form->EffectRT = effect;
    form->EffectValueText = flying;
    form->EffectMoneyImage = flying->gameObject().Parent()->Find("Icon")->GetComponent<Image>();
    form->y2 = -110;
}

DailyController* ProgressionBuilder::BuildDaily(GameObject* overlays) {
    GameObject* root = overlays->CreateChild("Daily");
    root->Transform().Stretch();
    root->SetActive(false);
    auto* daily = root->AddComponent<DailyController>();
    // The settings are copied into the controller once, at build time; later changes to the data
    // would not reach it.
    const DailyData& data = DailyData::Get();
    daily->addSecond = data.addSecond;
    daily->addSecondAtStart = data.addSecondAtStart;
    daily->secondIfCheat = data.secondIfCheat;
    daily->animationTime = data.animationTime;
    daily->animScale = data.animScale;
    daily->parrotItem = data.parrotItem;
    daily->statusKey = data.statusKey;
    daily->spriteActive = "ui/daily_active.svg";
    // Has to be set before the days are built, because BuildDay reads it for the first picture of
    // each day.
    daily->spriteInactive = "ui/daily_inactive.svg";

    Button* close = nullptr;
    GameObject* card = OverlayCard(root, "Field", "DailyTitle", daily->FieldGO, &close);
    close->onClick.AddListener(daily, [daily] { daily->Close(); });
    BuildDailyStatus(card, *daily);

    GameObject* calendar = card->CreateChild("Calendar");
    Place(calendar, {0.5f, 0}, {0, Header + 150}, {1000, CalendarHeight}, {0.5f, 0});
    // The order matters: each call appends its form to the controller's list, so the forms follow
    // the day index. The data must hold an entry for every index up to Days.
    for (int i = 0; i < DailyController::Days; ++i) BuildDay(calendar, *daily, i);
    Image* overlay = UiBuilder::Panel(calendar, "Dark", Palette::Deep().WithAlpha(0.8f), 30);
    // Negative margins let the dark layer reach 10 units past the calendar on each side, 1020 by
    // 720 in all.
    overlay->gameObject().Transform().Stretch(-10, -10, -10, -10);
    overlay->gameObject().SetActive(false);
    daily->Overlay = &overlay->gameObject();
    // Days are anchored to the middle of the calendar, so a position of zero is its centre.
    daily->centrePoint = {0, 0};
    daily->FieldGO.Get()->SetActive(false);
    root->SetActive(true);
    return daily;
}

// Adds the status line under the title and the strip along the bottom of the card. The strip has
// the day number on the left and, beside it, two panels in the same place: one for a reward that
// is ready and one with the countdown. Both are left switched on here, and the controller receives
// them as a pair to choose between.
void ProgressionBuilder::BuildDailyStatus(GameObject* card, DailyController& daily) {
    Text* status = UiBuilder::Label(card, "Status", "", NameFont, Palette::Mist(), false);
    status->align = HAlign::Left;
    status->wrap = false;
    status->fit = TextFit::Shrink;
    UiBuilder::HangFromTop(status->gameObject().Transform(), Margin + 16, Margin + 16, 60);
    // Hanging from the top gives the margins and the height; this then moves the line below the
    // title, to 120 through 180. The calendar starts at 270.
    status->gameObject().Transform().anchoredPosition.y = Header;
    daily.StatusText = status;

    GameObject* bottom = card->CreateChild("Bottom");
    bottom->Transform().SetAnchored({0.5f, 1}, {0, -Margin}, {960, 230}, {0.5f, 1});
    Image* dayChip = UiBuilder::Panel(bottom, "DayChip", Palette::Slate(), 28);
    Place(&dayChip->gameObject(), {0, 0.5f}, {0, 0}, {260, 200}, {0, 0.5f});
    Text* dayCaption = Caption(&dayChip->gameObject(), "Caption", "DailyDayCaption", SmallFont, Palette::Mist());
    Place(&dayCaption->gameObject(), {0.5f, 0}, {0, 20}, {240, 50}, {0.5f, 0});
    Text* dayNumber = UiBuilder::Label(&dayChip->gameObject(), "Number", "1", 90, Palette::Gold(), true);
    Place(&dayNumber->gameObject(), {0.5f, 1}, {0, -14}, {240, 120}, {0.5f, 1});
    daily.DayText = dayNumber;

    Image* ready = UiBuilder::Panel(bottom, "Ready", Palette::Mint().WithAlpha(0.25f), 28);
    // Starts 30 units after the day chip, which is 260 wide. The margins of 15 leave 200 of the
    // strip's 230 units, the same height and level as the chip.
    ready->gameObject().Transform().Stretch(290, 15, 0, 15);
    Text* readyText = Caption(&ready->gameObject(), "Text", "DailyReady", ValueFont, Color::White());
    readyText->gameObject().Transform().Stretch(20, 0, 20, 0);
    daily.ReadyGO = &ready->gameObject();

    Image* waiting = UiBuilder::Panel(bottom, "NotReady", Palette::Chip(), 28);
    // Same rectangle as the ready panel, so the two would cover each other if both were shown.
    waiting->gameObject().Transform().Stretch(290, 15, 0, 15);
    Text* next = Caption(&waiting->gameObject(), "Caption", "DailyNext", SmallFont, Palette::Mist());
    Place(&next->gameObject(), {0.5f, 0}, {0, 16}, {640, 50}, {0.5f, 0});
    Text* countdown = UiBuilder::Label(&waiting->gameObject(), "Countdown", "", 80, Palette::Gold(), true);
    countdown->wrap = false;
    // The countdown covers 80 to 190 of the panel's 200 units, below the caption, which ends at
    // 66.
    Place(&countdown->gameObject(), {0.5f, 1}, {0, -10}, {640, 110}, {0.5f, 1});
    daily.NotReadyGO = &waiting->gameObject();
    daily.CountdownText = countdown;
}

// Four days above, three below; each rests where it was placed.
void ProgressionBuilder::BuildDay(GameObject* calendar, DailyController& daily, int index) {
    const bool top = index < 4;
    const int column = top ? index : index - 4;
    // Kept as a float so that halving is exact: (4 - 1) / 2 must be 1.5, not 1, or the upper row
    // would sit off centre.
    const float count = top ? 4 : 3;
    // Centres the row on zero with a step of 250. The upper row gets -375, -125, 125 and 375, the
    // lower one -250, 0 and 250. Index 5, for example, is column 1 of the lower row and lands at x
    // 0, y 165.
    const float x = (column - (count - 1) / 2) * (DayWidth + 20);
    const float y = top ? -(DayHeight / 2 + 15) : DayHeight / 2 + 15;
    Image* back = UiBuilder::Picture(calendar, "Day" + std::to_string(index + 1), daily.spriteInactive);
    back->preserveAspect = false;
    GameObject* day = &back->gameObject();
    Place(day, {0.5f, 0.5f}, {x, y}, {DayWidth, DayHeight}, {0.5f, 0.5f});
    auto* form = day->AddComponent<DailyItemForm>();
    // The day object is both the holder and the owner of the form, so moving or scaling the holder
    // takes the whole day along.
    form->Holder = day;
    form->BackImage = back;

    Text* title = UiBuilder::Label(day, "Title", "", SmallFont, Color::White(), true);
    auto* localized = title->gameObject().AddComponent<LocalizatedText>();
    // Keys count from 1 while the index counts from 0: index 0 shows DailyDay1.
    localized->key = "DailyDay" + std::to_string(index + 1);
    title->wrap = false;
    title->fit = TextFit::Shrink;
    Place(&title->gameObject(), {0.5f, 0}, {0, 14}, {DayWidth - 20, 48}, {0.5f, 0});

    // On a parrot day the picture takes the space under the title, from 58 to 178, so the health
    // and money amounts are placed lower than on other days.
    const bool parrotDay = DailyData::Get().days[index].parrotDay;
    Text* stat = Amount(day, "Stat", "icons/health.svg", Palette::Mint(), SmallFont);
    Place(stat->gameObject().Parent(), {0.5f, 0}, {0, parrotDay ? 176.0f : 90.0f}, {180, 50}, {0.5f, 0});
    Text* money = Amount(day, "Money", "icons/money.svg", Palette::Gold(), SmallFont);
    Place(money->gameObject().Parent(), {0.5f, 0}, {0, parrotDay ? 226.0f : 160.0f}, {180, 50}, {0.5f, 0});
    // The holders are stored as well as the labels, so an amount can be hidden together with its
    // icon.
    form->StatHolder = stat->gameObject().Parent();
    form->MoneyHolder = money->gameObject().Parent();
    form->StatValueText = stat;
    form->MoneyValueText = money;
    // On other days ParrotImage keeps its default value, so code using it has to allow for that.
    if (parrotDay) {
        Image* parrot = UiBuilder::Picture(day, "Parrot", "pets/parrot.svg");
        Place(&parrot->gameObject(), {0.5f, 0}, {0, 58}, {120, 120}, {0.5f, 0});
        form->ParrotImage = &parrot->gameObject();
    }

    Button* get = UiBuilder::TextButton(day, "Get", "", Palette::Mint());
    Text* label = get->gameObject().Find("Label")->GetComponent<Text>();
    label->fontSize = SmallFont;
    label->wrap = false;
    label->fit = TextFit::Shrink;
    UiBuilder::Localize(label, "GoalGet");
    Place(&get->gameObject(), {0.5f, 1}, {0, -12}, {DayWidth - 40, 62}, {0.5f, 1});
    get->onClick.AddListener(form, [form] { form->Get(); });
    form->GetButton = get;
    // No day offers its reward at first; the button is reachable through the form's GetButton.
    get->gameObject().SetActive(false);
    daily.Forms.emplace_back(form);
}

// The round buttons down the left of the main view.
void ProgressionBuilder::BuildButtons(GameObject* lifePage, GoalController& goals, DailyController& daily) {
    // Makes one square button at the given height. The callers use 170, 350 and, for the free
    // money, 530: a step of 180, which is the button's 150 plus a gap of 30.
    const auto side = [lifePage](const char* name, const char* icon, float top) {
        Button* button = UiBuilder::IconButton(lifePage, name, icon, Palette::Slate());
        Place(&button->gameObject(), {0, 0}, {Margin, top}, {SideButton, SideButton}, {0, 0});
        button->gameObject().Find("Icon")->Transform().Stretch(22, 22, 22, 22);
        return button;
    };
    const auto badge = [](GameObject* parent, const char* name, Color colour, float size) {
        // Half the size as corner radius turns the square into a circle.
        Image* mark = UiBuilder::Panel(parent, name, colour, size / 2);
        Place(&mark->gameObject(), {1, 0}, {6, -6}, {size, size}, {1, 0});
        // The mark lies over the corner of its button, so it must let taps through to it.
        mark->raycastTarget = false;
        return mark;
    };
    Button* goalsButton = side("GoalsButton", "icons/goals.svg", 170);
    // The capture refers to the controller itself, not to this function's parameter, so it stays
    // valid after the return for as long as the controller lives.
    goalsButton->onClick.AddListener(&goals, [&goals] { goals.Show(); });
    Image* count = badge(&goalsButton->gameObject(), "Badge", Palette::Heart(), 60);
    Text* countText = UiBuilder::Label(&count->gameObject(), "Text", "0", 38, Color::White(), true);
    countText->wrap = false;
    countText->gameObject().Transform().Stretch();
    // Hidden at first, so the starting zero is not seen.
    count->gameObject().SetActive(false);
    goals.DetectorCompleted = &count->gameObject();
    goals.DetectorText = countText;

    Button* dailyButton = side("DailyButton", "icons/daily.svg", 350);
    dailyButton->onClick.AddListener(&daily, [&daily] { daily.Open(); });
    daily.DailyButton = &dailyButton->gameObject();
    Image* parrot = UiBuilder::Picture(&dailyButton->gameObject(), "ParrotMark", "pets/parrot.svg");
    Place(&parrot->gameObject(), {1, 0}, {16, -16}, {72, 72}, {1, 0});
    parrot->raycastTarget = false;
    daily.ParrotGO = &parrot->gameObject();
    // In the button's place once the calendar is finished: the calendar, faded, ticked off.
    Image* finished = UiBuilder::Panel(lifePage, "DailyDone", Palette::Slate().WithAlpha(0.5f), SideButton / 2);
    // Same place and size as the daily button. It is a child of the page and not of the button, so
    // it can stay visible when the button is switched off.
    Place(&finished->gameObject(), {0, 0}, {Margin, 350}, {SideButton, SideButton}, {0, 0});
    finished->raycastTarget = false;
    Image* faded = UiBuilder::Picture(&finished->gameObject(), "Calendar", "icons/daily.svg");
    faded->gameObject().Transform().Stretch(22, 22, 22, 22);
    faded->color.a = 0.45f;
    Image* tick = UiBuilder::Picture(&finished->gameObject(), "Done", "icons/done.svg");
    Place(&tick->gameObject(), {1, 1}, {10, 10}, {70, 70}, {1, 1});
    finished->gameObject().SetActive(false);
    daily.StickGO = &finished->gameObject();
    BuildFreeMoney(lifePage, 530);
}

// Builds two faces of equal size on one root, one for when the reward can be taken and one for
// when it cannot. They share the layout, but only the first gets a button and the controller's
// reward text; the second is faded, takes no click and shows a fixed waiting caption. Neither is
// switched off here, and the controller gets both to switch between.
void ProgressionBuilder::BuildFreeMoney(GameObject* lifePage, float top) {
    GameObject* root = lifePage->CreateChild("FreeMoney");
    Place(root, {0, 0}, {Margin, top}, {SideButton + 60, SideButton + 40}, {0, 0});
    auto* controller = root->AddComponent<FreeMoneyController>();
    for (bool available : {true, false}) {
        Image* face = UiBuilder::Panel(root, available ? "Have" : "None", available ? Palette::Mint() : Palette::Slate(), 40);
        face->gameObject().Transform().Stretch();
        Image* icon = UiBuilder::Picture(&face->gameObject(), "Icon", "icons/money.svg");
        Place(&icon->gameObject(), {0.5f, 0}, {-20, 16}, {100, 100}, {0.5f, 0});
        Image* ad = UiBuilder::Picture(&face->gameObject(), "Ad", "icons/ad.svg");
        Place(&ad->gameObject(), {0.5f, 0}, {56, 40}, {60, 60}, {0.5f, 0});
        Text* value = UiBuilder::Label(&face->gameObject(), "Reward", "", SmallFont, Color::White(), true);
        value->wrap = false;
        value->fit = TextFit::Shrink;
        value->minFontSize = 22;
        // The label is as wide as the root less 10 on each side: 190 of 210.
        Place(&value->gameObject(), {0.5f, 1}, {0, -10}, {SideButton + 40, 56}, {0.5f, 1});
        if (available) {
            auto* button = face->gameObject().AddComponent<Button>();
            button->targetGraphic = face;
            button->onClick.AddListener(controller, [controller] { controller->ClickGet(); });
            controller->HaveAdGO = &face->gameObject();
            controller->MoneyRewardText = value;
        } else {
            face->color.a = 0.6f;
            icon->color.a = 0.5f;
            ad->color.a = 0.5f;
            UiBuilder::Localize(value, "FreeMoneyWait");
            value->color = Palette::Mist();
            controller->NoAdGO = &face->gameObject();
        }
    }
}

// Builds the prompt as a text, five stars and three groups of buttons that share one place at the
// bottom: one for the start, one for a bad and one for a good rating. All three groups are left on
// here. The controller holds each of them and has to show one at a time, while the veil hides the
// whole prompt until it is needed.
RateUsController* ProgressionBuilder::BuildRateUs(GameObject* canvas) {
    GameObject* root = canvas->CreateChild("RateUs");
    root->Transform().Stretch();
    auto* rate = root->AddComponent<RateUsController>();
    Image* veil = UiBuilder::Panel(root, "Field", Palette::Deep().WithAlpha(0.8f));
    veil->gameObject().Transform().Stretch();
    veil->gameObject().AddComponent<Button>()->targetGraphic = veil;
    rate->FieldGO = &veil->gameObject();
    Image* card = UiBuilder::Panel(&veil->gameObject(), "Card", Palette::Night(), 40);
    Place(&card->gameObject(), {0.5f, 0.5f}, {0, 0}, {920, 760}, {0.5f, 0.5f});
    GameObject* body = &card->gameObject();
    Text* text = UiBuilder::Label(body, "Text", "", ValueFont, Color::White(), true);
    text->fit = TextFit::Shrink;
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 40}, {820, 220}, {0.5f, 0});
    // Added without a key, so the controller can change the message through this component.
    rate->Text = text->gameObject().AddComponent<LocalizatedText>();
    rate->StarCommon = "icons/star_off.svg";
    rate->StarChosen = "icons/star_on.svg";
    for (int i = 0; i < 5; ++i) {
        Button* star = UiBuilder::IconButton(body, "Star" + std::to_string(i + 1), rate->StarCommon, Color::Clear());
        // The third star is the middle one: i - 2 runs from -2 to 2, giving centres from -320 to
        // 320. A star is 140 wide, so 20 units stay free between two of them.
        Place(&star->gameObject(), {0.5f, 0}, {(i - 2) * 160.0f, 290}, {140, 140}, {0.5f, 0});
        // The loop counter is captured by value, because it is gone by the time of the click. The
        // controller receives 1 to 5, while StarImages is indexed from 0.
        star->onClick.AddListener(rate, [rate, i] { rate->ClickStar(i + 1); });
        rate->StarImages[i] = star->gameObject().Find("Icon")->GetComponent<Image>();
    }
    const auto block = [body](const char* name) {
        GameObject* group = body->CreateChild(name);
        // The card is 760 high, so each group covers 480 to 720, below the stars, which end at
        // 430.
        group->Transform().SetAnchored({0.5f, 1}, {0, -40}, {840, 240}, {0.5f, 1});
        return group;
    };
    const auto button = [rate](GameObject* parent, const char* name, const char* key, Color colour, float x, float w) {
        Button* b = UiBuilder::TextButton(parent, name, "", colour);
        Place(&b->gameObject(), {0.5f, 1}, {x, 0}, {w, 120}, {0.5f, 1});
        Text* label = b->gameObject().Find("Label")->GetComponent<Text>();
        label->fit = TextFit::Shrink;
        label->wrap = false;
        UiBuilder::Localize(label, key);
        return b;
    };
    GameObject* start = block("Start");
    Text* hint = Caption(start, "Hint", "RateHint", SmallFont, Palette::Mist());
    hint->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {820, 90}, {0.5f, 0});
    button(start, "Later", "RateLater", Palette::Slate(), 0, 420)->onClick.AddListener(rate, [rate] { rate->ClickLazy(); });
    GameObject* bad = block("Bad");
    button(bad, "Close", "RateClose", Palette::Slate(), 0, 420)->onClick.AddListener(rate, [rate] { rate->ClickLazy(); });
    GameObject* good = block("Good");
    // Two buttons share this row: this one spans -100 to 400 and the later one -410 to -150, both
    // inside the group's 840 units.
    Button* go = button(good, "Rate", "RateButton", Palette::Mint(), 150, 500);
    go->onClick.AddListener(rate, [rate] { rate->ClickRate(); });
    rate->RateButton = go;
    // The component can be found only because the helper has already localized the label.
    rate->RateButtonText = go->gameObject().Find("Label")->GetComponent<LocalizatedText>();
    button(good, "Later", "RateLater", Palette::Slate(), -280, 260)->onClick.AddListener(rate, [rate] { rate->ClickLazy(); });
    rate->StartGO = start;
    rate->BadGO = bad;
    rate->GoodGO = good;
    veil->gameObject().SetActive(false);
    return rate;
}
