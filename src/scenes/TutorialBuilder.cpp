/*
 * Builds the tutorial's overlay and wires it to a TutorController. BuildDim comes first and makes
 * the dimming layer, which the caller passes on to Build. Build then creates the field and a
 * sleeping controller, fills the controller's pointers through three helpers and wakes it last.
 * Overlay parts start hidden, either by themselves or through an inactive parent, and taps on them
 * go to the controller's click methods.
 */
#include "scenes/TutorialBuilder.h"

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/TutorialStyle.h"
#include "scenes/UiBuilder.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorShell.h"

using namespace platform;

namespace {

// A full-screen area that takes every tap; clear unless given a colour.
GameObject* TapArea(GameObject* parent, const std::string& name, Color color, TutorController& tutor,
                    void (TutorController::*click)()) {
    // A clear panel still takes taps, so the invisible areas block the screen as well as the black
    // one does.
    Image* area = UiBuilder::Panel(parent, name, color);
    area->gameObject().Transform().Stretch();
    auto* button = area->gameObject().AddComponent<Button>();
    button->targetGraphic = area;
    // The method comes in as a member pointer, which lets one helper serve areas that differ only
    // in colour and reaction.
    button->onClick.AddListener(&tutor, [&tutor, click] { (tutor.*click)(); });
    area->gameObject().SetActive(false);
    return &area->gameObject();
}

}  // namespace

GameObject* TutorialBuilder::BuildDim(GameObject* canvas) {
    GameObject* dim = canvas->CreateChild("TutorialDim");
    dim->Transform().Stretch();
    dim->SetActive(false);
    return dim;
}

void TutorialBuilder::Build(GameObject* canvas, GameObject* dim) {
    const TutorialStyle& style = TutorialStyle::Get();
    GameObject* field = canvas->CreateChild("Tutorial");
    field->Transform().Stretch();
    // Wired while asleep: the controller reads the life when it wakes.
    field->SetActive(false);
    GameObject* host = canvas->CreateChild("TutorController");
    // The host must be inactive before the component is added; otherwise the controller could wake
    // with its pointers still unset.
    host->SetActive(false);
    auto* tutor = host->AddComponent<TutorController>();
    tutor->FieldGO = field;
    tutor->DimGO = dim;
    // The button is looked up by path once, so the game screen has to be built before the
    // tutorial. Renaming any object on this path breaks the link.
    tutor->GoalGO = canvas->Find("GameScreen/Pages/PageTabLife/GoalsButton");
    // The four sides of the dimming catch the taps that miss the hole.
    const char* sides[] = {"Above", "Below", "Left", "Right"};
    // The index ties a name to its slot in Images, so the array may not have more entries than
    // there are names. The sides get no place or size here.
    for (std::size_t i = 0; i < tutor->Images.size(); ++i) {
        Image* side = UiBuilder::Panel(dim, sides[i], Color::Clear());
        auto* button = side->gameObject().AddComponent<Button>();
        button->targetGraphic = side;
        button->onClick.AddListener(tutor, [tutor] { tutor->ClickButtonBlackSide(); });
        tutor->Images[i] = side;
    }
    Image* man = UiBuilder::Picture(dim, "Man", style.manPicture);
    man->raycastTarget = false;
    // Anchored and pivoted at the bottom left. Since y counts downward, manBottom is negated to
    // lift the picture off the edge.
    man->gameObject().Transform().SetAnchored({0, 1}, {style.manLeft, -style.manBottom}, style.manSize, {0, 1});
    tutor->Man = &man->gameObject();
    BuildBlockers(field, *tutor);
    BuildHole(field, *tutor);
    BuildSlotText(field, *tutor);
    // Must stay the last step: waking the host lets the controller run, and by now every pointer
    // above is set.
    host->SetActive(true);
}

void TutorialBuilder::BuildBlockers(GameObject* field, TutorController& tutor) {
    tutor.FullBlackGO = TapArea(field, "FullBlack", Color::Black(), tutor, &TutorController::ClickButtonFullBlack);
    tutor.TransparentGO =
        TapArea(field, "Transparent", Color::Clear(), tutor, &TutorController::ClickButtonFullTransparent);
    tutor.FullGO = TapArea(field, "Full", Color::Clear(), tutor, &TutorController::ClickButtonFull);
    // Unlike the three areas above, this one has no button, so a tap on it calls nothing in the
    // controller.
    Image* blind = UiBuilder::Panel(field, "LightBlind", Color::Clear());
    blind->gameObject().Transform().Stretch();
    blind->gameObject().SetActive(false);
    tutor.LightBlindGO = &blind->gameObject();
}

// The hole's frame lets taps through to the control under it; the hand
// points at it from below on the right.
void TutorialBuilder::BuildHole(GameObject* field, TutorController& tutor) {
    const TutorialStyle& style = TutorialStyle::Get();
    GameObject* part = field->CreateChild("Part");
    auto* shell = part->AddComponent<TutorShell>();
    const float w = style.frameWidth;
    struct Edge {
        const char* name;
        Vec2 anchorMin, anchorMax;
        Vec2 position, size;
    };
    const Edge edges[] = {{"Top", {0, 0}, {1, 0}, {0, -w}, {2 * w, w}},
                          {"Bottom", {0, 1}, {1, 1}, {0, 0}, {2 * w, w}},
                          {"Left", {0, 0}, {0, 1}, {-w, 0}, {w, 0}},
                          {"Right", {1, 0}, {1, 1}, {0, 0}, {w, 0}}};
    for (const Edge& e : edges) {
        Image* edge = UiBuilder::Panel(part, e.name, style.frame);
        edge->raycastTarget = false;
        RectTransform& r = edge->gameObject().Transform();
        // Each edge is anchored to its own side of the part, so the frame follows when the part is
        // moved or resized to fit another control.
        r.anchorMin = e.anchorMin;
        r.anchorMax = e.anchorMax;
        r.pivot = {0, 0};
        r.anchoredPosition = e.position;
        r.sizeDelta = e.size;
        shell->images.emplace_back(edge);
    }
    part->SetActive(false);
    tutor.PartGO = part;
    GameObject* tap = field->CreateChild("Tap");
    Image* hand = UiBuilder::Picture(tap, "Hand", style.handPicture);
    hand->raycastTarget = false;
    // The pivot is the spot in the picture that lands on the anchor. For a Tap of 200 by 100 and a
    // hand of 100, the anchor is at 150, 70 and the picture's top left corner at 122, 50.
    hand->gameObject().Transform().SetAnchored({0.75f, 0.7f}, {0, 0}, {style.handSize, style.handSize}, {0.28f, 0.2f});
    tap->SetActive(false);
    tutor.TapGO = tap;
}

void TutorialBuilder::BuildSlotText(GameObject* field, TutorController& tutor) {
    const TutorialStyle& style = TutorialStyle::Get();
    Image* box = UiBuilder::Panel(field, "SlotText", style.slotBox, style.slotTextCorner);
    // Box and text both let taps through, so the message never blocks the control it covers.
    box->raycastTarget = false;
    box->gameObject().Transform().SetAnchored({0.5f, 0}, {0, style.slotTextTop}, style.slotTextSize, {0.5f, 0});
    Text* text = UiBuilder::Label(&box->gameObject(), "Text", "", style.slotTextFont, style.slotInk);
    text->raycastTarget = false;
    // The same inset is used on opposite sides: a box of 600 by 120 with an inset of 20, 10 leaves
    // 560 by 100 for the text.
    text->gameObject().Transform().Stretch(style.slotTextInset.x, style.slotTextInset.y, style.slotTextInset.x,
                                           style.slotTextInset.y);
    box->gameObject().SetActive(false);
    tutor.SlotTextGO = &box->gameObject();
    tutor.SlotText = text;
}
