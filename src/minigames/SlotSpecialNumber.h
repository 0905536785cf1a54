#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// A number shown digit by digit on the machine's display windows: digit k
// (units first) lights when the value reaches 10^k, a group separator when
// it reaches the next thousand; 0 shows a single 0.
class SlotSpecialNumber {
public:
    std::vector<platform::Weak<platform::GameObject>> NumGOs;
    std::vector<platform::Weak<platform::Text>> NumImages;
    std::vector<platform::Weak<platform::GameObject>> PointGOs;

    void SetValue(std::int64_t value);
    // What the display reads now, separators left out.
    std::int64_t Shown() const { return shown_; }

private:
    std::int64_t shown_ = 0;
};
