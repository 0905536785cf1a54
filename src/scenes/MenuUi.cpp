/*
 * Makes the lives menu's shared widgets by taking UiBuilder's plain ones and adding a place, a
 * text key or scrolling. The labels and buttons bound to a key show the current language's text at
 * once and carry a LocalizatedText holding the same key. What is made hangs under the given
 * parent, and the returned pointer is for further wiring.
 */
#include "scenes/MenuUi.h"

#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "scenes/MenuStyle.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"

using namespace platform;

void MenuUi::Place(GameObject* object, float x, float y, float w, float h) {
    // Anchor and pivot are both the top-left corner, so x runs right and y runs down: 40, 100,
    // 200, 60 covers 40 to 240 across and 100 to 160 down.
    object->Transform().SetAnchored({0, 0}, {x, y}, {w, h}, {0, 0});
}

void MenuUi::Place(GameObject* object, Vec2 at, Vec2 size) { Place(object, at.x, at.y, size.x, size.y); }

Text* MenuUi::LeftLabel(GameObject* parent, const std::string& name, float fontSize, Color color, bool bold,
                        float x, float y, float w, float h) {
    Text* label = UiBuilder::LeftLabel(parent, name, fontSize, color, bold);
    Place(&label->gameObject(), x, y, w, h);
    return label;
}

Text* MenuUi::KeyLabel(GameObject* parent, const std::string& name, const std::string& key,
                       float fontSize, Color color, bool bold) {
    Text* label =
        UiBuilder::Label(parent, name, LocalizationController::GetText(key), fontSize, color, bold);
    label->gameObject().AddComponent<LocalizatedText>()->key = key;
    return label;
}

Button* MenuUi::KeyButton(GameObject* parent, const std::string& name, const std::string& key,
                          Color background, Color textColor, float fontSize) {
    Button* button = UiBuilder::TextButton(parent, name, LocalizationController::GetText(key),
                                           background, textColor);
    // The caption is found by its child name, so "Label" here must stay the name that
    // UiBuilder::TextButton gives it.
    GameObject* label = button->gameObject().Find("Label");
    label->AddComponent<LocalizatedText>()->key = key;
    // With the default 0 the caption keeps the size and wrapping that TextButton chose.
    if (fontSize > 0) {
        Text* text = label->GetComponent<Text>();
        text->fontSize = fontSize;
        text->wrap = false;
    }
    return button;
}

GameObject* MenuUi::Dimmer(GameObject* parent, const std::string& name, float opacity) {
    const Color usual = MenuStyle::Get().dimmer;
    Image* dim = UiBuilder::Panel(parent, name, opacity > 0 ? usual.WithAlpha(opacity) : usual);
    dim->gameObject().Transform().Stretch();
    return &dim->gameObject();
}

GameObject* MenuUi::ScrollList(GameObject* parent, const std::string& name, float x, float y,
                               float w, float h, GameObject** view) {
    Image* viewport = UiBuilder::Panel(parent, name, Color{0, 0, 0, 0});
    Place(&viewport->gameObject(), x, y, w, h);
    viewport->gameObject().AddComponent<Mask>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    GameObject* content = viewport->gameObject().CreateChild("Content");
    RectTransform& rect = content->Transform();
    // The anchors span the view's width and sizeDelta adds 0 to it, so the content follows the
    // view across. Down the view both anchors are at the top, so sizeDelta.y is the height itself
    // and starts equal to the view's.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, h};
    scroll->content = content;
    if (view != nullptr) *view = &viewport->gameObject();
    return content;
}
