#pragma once

#include <string>

#include "platform/widgets/Selectable.h"

namespace platform {

// The text a person reads on an element: its first visible label.
class WidgetLabel {
public:
    static std::string Of(const Selectable& element);
};

}  // namespace platform
