#include "platform/data/DataSections.h"

#include <array>

namespace platform {

Color DataSections::Colour(const char* member) const {
    const auto c = Get<std::array<float, 4>>("colors", member);
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace platform
