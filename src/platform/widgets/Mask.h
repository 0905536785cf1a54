#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Clips the drawing and the taps of its object's children to its rectangle.
class Mask : public Component {};

}  // namespace platform
