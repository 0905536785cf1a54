/*
 * Builds the common widgets as game objects with their components attached, and returns the part a
 * caller is likely to adjust next. The simple pieces carry the larger ones: Picture is a white
 * Panel, both kinds of button stand on a Panel face, and SymbolButton is a TextButton with its
 * label placed anew. Corners, fonts and insets of buttons come from WidgetStyle. Child names such
 * as "Label" and "Icon" matter, because later code finds the parts by them.
 */
#include "scenes/UiBuilder.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "scenes/WidgetStyle.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

const WidgetStyle& Look() { return WidgetStyle::Get(); }

}  // namespace

GameObject* UiBuilder::Canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* root = scene.CreateRoot(name);
    // Inside this class the bare name Canvas means this method, so the component type needs its
    // namespace.
    root->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<CanvasScaler>()->referenceResolution = Reference;
    root->Transform().Stretch();
    return root;
}

Image* UiBuilder::Panel(GameObject* parent, const std::string& name, Color color, float cornerRadius) {
    GameObject* object = parent->CreateChild(name);
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* UiBuilder::Label(GameObject* parent, const std::string& name, const std::string& text,
                       float fontSize, Color color, bool bold) {
    GameObject* object = parent->CreateChild(name);
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

Text* UiBuilder::LeftLabel(GameObject* parent, const std::string& name, float fontSize, Color color, bool bold) {
    Text* label = Label(parent, name, "", fontSize, color, bold);
    label->align = HAlign::Left;
    return label;
}

// Relies on the child named "Label" that TextButton creates, so it also serves SymbolButton. The
// result of Find is used unchecked: a button from IconButton has only an "Icon" child and must not
// be passed.
Text* UiBuilder::ButtonLabel(Button* button) { return button->gameObject().Find("Label")->GetComponent<Text>(); }

CustomLayoutGroup* UiBuilder::Stack(GameObject* object, CustomLayoutGroup::CustomLayoutType type, float spacing) {
    auto* group = object->AddComponent<CustomLayoutGroup>();
    group->customLayoutType = type;
    group->spacing = spacing;
    if (type == CustomLayoutGroup::CustomLayoutType::Horizontal) {
        group->anchorType = CustomLayoutGroup::AnchorType::Bot_or_Left;
    }
    return group;
}

Image* UiBuilder::Picture(GameObject* parent, const std::string& name, const std::string& sprite) {
    Image* image = Panel(parent, name, Color::White());
    image->sprite = sprite;
    image->preserveAspect = true;
    return image;
}

Button* UiBuilder::IconButton(GameObject* parent, const std::string& name, const std::string& sprite,
                              Color background) {
    const float inset = Look().iconInset;
    Image* face = Panel(parent, name, background, Look().buttonCorner);
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    // The face is the button's target graphic, while the icon is a separate child, inset equally
    // on its four sides.
    Picture(&face->gameObject(), "Icon", sprite)->gameObject().Transform().Stretch(inset, inset, inset, inset);
    return button;
}

GameObject* UiBuilder::ScrollList(GameObject* parent, const std::string& viewName,
                                  const std::string& contentName) {
    GameObject* view = parent->CreateChild(viewName);
    view->Transform().Stretch();
    // A clear face catches the wheel and drags between the rows too.
    view->AddComponent<Image>()->color = Color::Clear();
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->CreateChild(contentName);
    RectTransform& rect = content->Transform();
    // The anchors span the view's full width along its top edge, and the pivot sits on that edge
    // too, so added height extends downwards. The height starts at 0.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
    scroll->content = content;
    return content;
}

void UiBuilder::HangFromTop(RectTransform& rect, float left, float right, float height) {
    // With anchors at both sides the size is relative to the parent's width. Margins of 40 and 20
    // in a parent 1000 wide give a width of 1000 - 60 = 940 and a shift of 10, so the strip runs
    // from 40 to 980.
    rect.SetAnchored({0, 0}, {(left - right) / 2, 0}, {-(left + right), height}, {0.5f, 0});
    rect.anchorMax = {1, 0};
}

// Adds a new LocalizatedText with each call, so call it once per label.
void UiBuilder::Localize(Text* label, const std::string& key) {
    auto* localized = label->gameObject().AddComponent<LocalizatedText>();
    localized->key = key;
    localized->localizeType = LocalizeType::Common;
}

Button* UiBuilder::TextButton(GameObject* parent, const std::string& name, const std::string& text,
                              Color background, Color textColor) {
    const WidgetStyle& s = Look();
    Image* face = Panel(parent, name, background, s.buttonCorner);
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    Text* label = Label(&face->gameObject(), "Label", text, s.buttonFont, textColor, true);
    label->gameObject().Transform().Stretch(s.labelInset.x, s.labelInset.y, s.labelInset.x, s.labelInset.y);
    return button;
}

Button* UiBuilder::SymbolButton(GameObject* parent, const std::string& name, const std::string& symbol,
                                Color background, Color textColor) {
    Button* button = TextButton(parent, name, symbol, background, textColor);
    const float inset = Look().symbolInset;
    // Replaces the insets TextButton has just set on the label.
    button->gameObject().Find("Label")->Transform().Stretch(inset, inset, inset, inset);
    return button;
}
