#pragma once

#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform
class Goal;
class LocalizatedText;

// One visible goal in the goals panel: its title, reward and claim button,
// and the reward that flies up when it is claimed.
class GoalForm : public platform::Component {
public:
    // Faded out once the reward has flown.
    std::vector<platform::Weak<platform::Text>> HideTexts;
    std::vector<platform::Weak<platform::Image>> HideImages;
    platform::Weak<LocalizatedText> NameText;
    platform::Weak<platform::Text> RewardText;
    platform::Weak<platform::GameObject> EffectRT;
    platform::Weak<platform::Text> EffectValueText;
    platform::Weak<platform::Image> EffectMoneyImage;
    platform::Weak<platform::Button> GetButton;
    platform::Weak<platform::Image> Icon;
    float timeEffect = 0.6f;
    float timeHide = 0.25f;
    // Where the flying reward ends, above its start.
    float y2 = -90;

    Goal* goal = nullptr;
    bool isEffect = false;

    void Initiate(Goal* newGoal);
    void SetComplited();
    void ClickGet();

protected:
    void OnDisable() override;

private:
    platform::Routine ClaimC();
    void Claim();
    void FadeRow(float alpha);

    float effectStartY_ = 0;
    platform::RoutineHandle claiming_;
};
