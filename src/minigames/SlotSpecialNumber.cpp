/*
 * Spreads a number over the digit windows with a running power of ten, then lights the separators
 * with a running power of a thousand.
 */
#include "minigames/SlotSpecialNumber.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"

void SlotSpecialNumber::SetValue(std::int64_t value) {
    // Clamped before it is stored, so Shown() reads 0 as well.
    if (value < 0) value = 0;
    shown_ = value;
    std::int64_t power = 1;
    for (std::size_t k = 0; k < NumGOs.size(); ++k) {
        // For 1205 windows 0 to 3 light and read 5, 0, 2, 1; window 4 stays dark because 1205 <
        // 10000.
        const bool lit = value >= power || k == 0;
        if (platform::GameObject* digit = NumGOs[k].Get()) digit->SetActive(lit);
        if (k < NumImages.size()) {
            if (platform::Text* face = NumImages[k].Get()) {
                face->text = std::to_string((value / power) % 10);
            }
        }
        // Past 10^18 the next power would overflow; no display is that wide.
        if (power > INT64_MAX / 10) break;
        power *= 10;
    }
    std::int64_t thousand = 1000;
    for (const auto& point : PointGOs) {
        if (platform::GameObject* separator = point.Get()) separator->SetActive(value >= thousand);
        if (thousand > INT64_MAX / 1000) break;
        thousand *= 1000;
    }
}
