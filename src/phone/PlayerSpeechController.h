#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class MainVisualFeature;

// Now and then, on a day change, the player says a line over the picture,
// chosen by the weaker of health and mood; a tap sends it away.
class PlayerSpeechController : public platform::Component {
public:
    static PlayerSpeechController* Instance() { return instance_.Get(); }

    platform::Weak<platform::GameObject> SpeechGO;
    platform::Weak<platform::Text> SpeechText;
    // Days between speeches, drawn from [cooldownMin, cooldownMax).
    int cooldownMin = 2;
    int cooldownMax = 6;
    std::vector<std::string> keysHealth80;
    std::vector<std::string> keysHealth50;
    std::vector<std::string> keysHealth25;
    std::vector<std::string> keysHealth00;
    std::vector<std::string> keysMood80;
    std::vector<std::string> keysMood50;
    std::vector<std::string> keysMood25;
    std::vector<std::string> keysMood00;
    platform::Weak<MainVisualFeature> mainVisualFeature;
    platform::DateTime lastSpeechDay;
    int cooldown = 1;
    std::string currentKey;

    void CheckSpeech();
    void Speech();
    void CloseSpeech();

    bool IsShown() const;
    std::string ShownText() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const std::vector<std::string>& Keys() const;

    static inline platform::Weak<PlayerSpeechController> instance_;
};
