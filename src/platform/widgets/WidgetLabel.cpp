/*
 * Takes an element's label from a Text in its hierarchy, or an empty string without one.
 */
#include "platform/widgets/WidgetLabel.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"

namespace platform {

std::string WidgetLabel::Of(const Selectable& element) {
    if (Text* label = element.gameObject().GetComponentInChildren<Text>(false)) return label->text;
    return {};
}

}  // namespace platform
