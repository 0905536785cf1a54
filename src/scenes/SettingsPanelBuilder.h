#pragma once

#include <string>

#include "platform/render/Geometry.h"

namespace platform {
class Button;
class GameObject;
class Scene;
class Toggle;
}  // namespace platform
class Settings;

// The settings panel on its own canvas, with the Settings component that
// owns it: the sound, music and notification switches, the language choice,
// the way back to the menu (from a life) or the erase button with its
// confirm card (in the menu), and the close button. Build it in every scene:
// the first Settings keeps itself for the run, later ones remove themselves.
class SettingsPanelBuilder {
public:
    // Above the scenes' canvases, below the scene-change veil.
    static constexpr int SortingOrder = 500;

    static Settings* Build(platform::Scene& scene);
    // A gear button that opens the panel; the caller places it.
    static platform::Button* OpenButton(platform::GameObject* parent, bool calledFromMenu);
    // An on-off switch at the right end of a row.
    static platform::Toggle* BuildSwitch(platform::GameObject* row);

private:
    static void BuildCard(platform::GameObject* panel, Settings& settings);
    static platform::Toggle* BuildSwitchRow(platform::GameObject* list, const std::string& name,
                                            const std::string& key, float top);
    static void BuildLanguageRow(platform::GameObject* list, Settings& settings, float top);
    static platform::GameObject* BuildVariant(platform::GameObject* card, const std::string& name,
                                              const std::string& key, platform::Color face);
    static void BuildConfirmErase(platform::GameObject* panel, Settings& settings);
};
