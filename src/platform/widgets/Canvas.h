#pragma once

#include "platform/scene/Component.h"

namespace platform {

// The root of a user interface tree; canvases draw in order of sortingOrder,
// then in scene order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace platform
