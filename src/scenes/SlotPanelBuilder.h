#pragma once

#include <string>

namespace platform {
class GameObject;
}  // namespace platform
class SlotController;
class SlotSpecialNumber;

// The slot machine's panel: the cabinet with its crest and lamps, four
// masked reels, the match indicators, the three number displays, the spin,
// bonus and help buttons, and the help card.
class SlotPanelBuilder {
public:
    static SlotController* Build(platform::GameObject* overlay);

private:
    static void ApplyTuning(SlotController& slot);
    static void BuildReels(platform::GameObject* cabinet, SlotController& slot);
    static void BuildLamps(platform::GameObject* cabinet, SlotController& slot);
    static void BuildIndicators(platform::GameObject* cabinet, SlotController& slot);
    static void BuildDisplays(platform::GameObject* cabinet, SlotController& slot);
    static void BuildDisplay(platform::GameObject* cabinet, const std::string& name,
                             const std::string& captionKey, float x, SlotSpecialNumber& number);
    static void BuildButtons(platform::GameObject* cabinet, SlotController& slot);
    static void BuildHelp(platform::GameObject* field, SlotController& slot);
};
