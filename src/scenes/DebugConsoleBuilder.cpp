/*
 * Builds the debug console's objects in code. Build leaves a canvas whose initializer holds a
 * template; using that template runs BuildConsole, which puts LogConsole and Cheat on the root and
 * then lays the header, the cheats' row and the log down one panel. The three parts do not measure
 * one another: each works out its own top from the same style values, so a new gap or row has to
 * be added to the sums below it as well. BuildCheatContainer stands apart and lays three clear
 * buttons over an object of the caller's choice.
 */
#include "scenes/DebugConsoleBuilder.h"

#include <memory>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/services/LogConsole.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "scenes/DebugConsoleStyle.h"
#include "scenes/Palette.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "services/debug/Cheat.h"
#include "services/debug/DebugCheatContainer.h"
#include "services/debug/DebugConsoleInitalizer.h"
#include "shell/Settings.h"

using namespace platform;

namespace {

// The x is the button's left edge from the row's left, and the button is centred on the row's
// height. The text starts empty because Localize gives the label its words by key, and Shrink lets
// long words fit the fixed width.
Button* CheatButton(GameObject* row, const char* name, const char* key, float x, float width,
                    const DebugConsoleStyle& style) {
    Button* button = UiBuilder::TextButton(row, name, "", style.button);
    button->gameObject().Transform().SetAnchored({0, 0.5f}, {x, 0}, {width, style.cheatsHeight}, {0, 0.5f});
    Text* label = UiBuilder::ButtonLabel(button);
    label->fontSize = style.cheatsFont;
    label->fit = TextFit::Shrink;
    UiBuilder::Localize(label, key);
    return button;
}

}  // namespace

// The root stays inactive while it is put together, so the initializer wakes
// with its template set and makes the console at once.
void DebugConsoleBuilder::Build(Scene& scene) {
    GameObject* root = UiBuilder::Canvas(scene, "DebugConsole", SortingOrder);
    root->SetActive(false);
    auto* initializer = root->AddComponent<DebugConsoleInitalizer>();
    // Only the builder function is handed over here; the console's own objects are made when the
    // template is used.
    initializer->logConsoleTemplate = std::make_shared<Template>("LogConsole", &DebugConsoleBuilder::BuildConsole);
    root->SetActive(true);
}

DebugCheatContainer* DebugConsoleBuilder::BuildCheatContainer(GameObject* over) {
    GameObject* strip = over->CreateChild("DebugCheat");
    strip->Transform().Stretch();
    // Kept asleep until the loop has filled the three slots, so the container does not wake with
    // its buttons unset.
    strip->SetActive(false);
    auto* container = strip->AddComponent<DebugCheatContainer>();
    // Slots and names are paired by index, and the same index picks the third of the strip, so
    // both lists must run from left to right.
    Weak<Button>* slots[] = {&container->_leftButton, &container->_centerButton, &container->_rightButton};
    const char* names[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        Image* face = UiBuilder::Panel(strip, names[i], Color::Clear());
        RectTransform& rect = face->gameObject().Transform();
        // The anchors alone give the size, since sizeDelta is zero: for i = 1 they run from 1/3 to
        // 2/3 of the strip. The division must stay in floats, as whole numbers would give 0 for
        // the left anchor each time.
        rect.anchorMin = {i / 3.0f, 0};
        rect.anchorMax = {(i + 1) / 3.0f, 1};
        rect.sizeDelta = {0, 0};
        auto* button = face->gameObject().AddComponent<Button>();
        button->targetGraphic = face;
        *slots[i] = button;
    }
    strip->SetActive(true);
    return container;
}

void DebugConsoleBuilder::BuildConsole(GameObject& root) {
    const DebugConsoleStyle& style = DebugConsoleStyle::Get();
    root.Transform().Stretch();
    auto* console = root.AddComponent<LogConsole>();
    // The cheats live on the root beside the console, and BuildCheats takes their address into its
    // button listeners.
    auto* cheat = root.AddComponent<Cheat>();
    Image* face = UiBuilder::Panel(&root, "Panel", style.panel, style.corner);
    GameObject* panel = &face->gameObject();
    // The width leaves one margin on either side: a reference width of 1000 and a margin of 20
    // give 960. The panel hangs from the middle of the top edge, with y growing downwards.
    panel->Transform().SetAnchored({0.5f, 0}, {0, style.panelTop},
                                   {UiBuilder::Reference.x - 2 * style.margin, style.panelHeight}, {0.5f, 0});
    console->surface = panel;
    console->levelColors = style.levels;
    console->fontSize = style.lineFont;
    console->rowSpacing = style.lineSpacing;
    BuildHeader(panel, style);
    BuildCheats(panel, *cheat, style);
    // Comes after LogConsole is added, because BuildLog looks that component up on the root to
    // give it the list.
    BuildLog(panel, root, style);
}

void DebugConsoleBuilder::BuildHeader(GameObject* panel, const DebugConsoleStyle& style) {
    Text* title = UiBuilder::LeftLabel(panel, "Title", style.titleFont, style.title, true);
    title->gameObject().Transform().SetAnchored({0, 0}, {style.margin, style.margin / 2},
                                                {style.switchArea, style.headerHeight}, {0, 0});
    UiBuilder::Localize(title, "DebugLog");
    Button* close = UiBuilder::SymbolButton(panel, "Close", "\xC3\x97", Palette::Slate());
    // Anchored by its top right corner, so the negative x moves it inwards while the positive y
    // moves it down, level with the title's top.
    close->gameObject().Transform().SetAnchored({1, 0}, {-style.margin, style.margin / 2},
                                                {style.closeSize, style.closeSize}, {1, 0});
    // Closing goes through the initializer's instance, so the listener needs no pointer to this
    // console.
    close->onClick.AddListener(close, [] { DebugConsoleInitalizer::Instance()->ActivateLogConsole(false); });
}

void DebugConsoleBuilder::BuildCheats(GameObject* panel, Cheat& cheat, const DebugConsoleStyle& style) {
    GameObject* row = panel->CreateChild("Cheats");
    UiBuilder::HangFromTop(row->Transform(), style.margin, style.margin, style.cheatsHeight);
    // HangFromTop sets the row at the panel's top edge; this moves it under the header. With a
    // margin of 20, a header of 60 and a gap of 10 it starts at 10 + 60 + 10 = 80.
    row->Transform().anchoredPosition.y = style.margin / 2 + style.headerHeight + style.gap;

    Image* mode = UiBuilder::Panel(row, "CheatMode", Palette::Chip(), style.cheatsHeight / 2);
    mode->gameObject().Transform().SetAnchored({0, 0.5f}, {0, 0}, {style.switchArea, style.cheatsHeight}, {0, 0.5f});
    Text* label = UiBuilder::LeftLabel(&mode->gameObject(), "Label", style.cheatsFont, Palette::Mist(), false);
    // The right inset keeps the words clear of the switch that shares this chip.
    label->gameObject().Transform().Stretch(style.labelLeft, 0, style.switchWidth + style.labelGap, 0);
    label->fit = TextFit::Shrink;
    UiBuilder::Localize(label, "DebugCheatMode");
    Toggle* toggle = SettingsPanelBuilder::BuildSwitch(&mode->gameObject());
    // Shows the current setting without raising onValueChanged, so building the console does not
    // write the setting back.
    toggle->SetIsOnWithoutNotify(Settings::IsCheat());
    toggle->onValueChanged.AddListener(toggle, [](bool on) { Settings::IsCheat(on); });

    // The row is four margins narrower than the reference, two for the panel and two for itself.
    // With a reference of 1000, margin 20, switch area 300 and gap 10, each button gets (1000 - 80
    // - 300 - 20) / 2 = 300. They start at 310 and 620, and the second ends at 920, the row's full
    // width.
    const float buttonWidth = (UiBuilder::Reference.x - 4 * style.margin - style.switchArea - 2 * style.gap) / 2;
    Button* exp = CheatButton(row, "WorksExp", "DebugWorksExp", style.switchArea + style.gap, buttonWidth, style);
    // The cheat component is both the listener's owner and its target; the pointer is copied into
    // the lambda, so nothing refers to this function's locals.
    exp->onClick.AddListener(&cheat, [c = &cheat] { c->CheatWorksExp(); });
    Button* req = CheatButton(row, "WorksReq", "DebugWorksReq", style.switchArea + 2 * style.gap + buttonWidth,
                              buttonWidth, style);
    req->onClick.AddListener(&cheat, [c = &cheat] { c->CheatWorksReq(); });
}

void DebugConsoleBuilder::BuildLog(GameObject* panel, GameObject& root, const DebugConsoleStyle& style) {
    Image* well = UiBuilder::Panel(panel, "Log", Palette::Track(), style.corner / 2);
    // The row's top, its height and one more gap. With the margin 20, header 60, gap 10 and a row
    // 40 high this is 10 + 60 + 20 + 40 = 130, while the row itself ends at 120.
    const float top = style.margin / 2 + style.headerHeight + 2 * style.gap + style.cheatsHeight;
    well->gameObject().Transform().Stretch(style.margin, top, style.margin, style.margin);
    UiBuilder::ScrollList(&well->gameObject(), "View", "Lines");
    // The scroll view is found by the name given to ScrollList just above, so the two strings must
    // change together.
    root.GetComponent<LogConsole>()->list = well->gameObject().Find("View")->GetComponent<ScrollRect>();
}
