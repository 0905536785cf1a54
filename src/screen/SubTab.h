#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/routine/Routine.h"

namespace platform {
class GameObject;
}
class HealthMoodSwitcher;
class PhrazeController;

// The sub-tab panels that slide in from the right over the main view, one
// at a time; the old one slides out to the left as the new one comes in, and
// each list opens scrolled to the player's current choice.
class SubTab : public Singleton<SubTab> {
public:
    static constexpr int Clothes = 0;
    static constexpr int Cars = 1;
    static constexpr int Homes = 2;
    static constexpr int Foods = 3;
    static constexpr int Studies = 6;
    static constexpr int HealthQuick = 7;
    static constexpr int MoodQuick = 8;

    // Indexed by sub-tab number; a panel may serve two numbers (the quick
    // actions of health and mood share one).
    std::vector<platform::Weak<platform::GameObject>> FieldGOs;
    std::vector<platform::Weak<platform::GameObject>> ContentRTs;
    std::vector<platform::Weak<platform::GameObject>> ListItemContentRTs;

    float timeShowHide = 0.2f;
    float dt = 0.015f;

    platform::Weak<HealthMoodSwitcher> quickShop;
    // The comment bubble of the health and mood panel.
    platform::Weak<PhrazeController> phrazeController;

    int current = -1;
    bool isShowing = false;
    bool isHiding = false;

    bool isActive() const;
    void Show(int index);
    void Hide();

    // Where the list of a sub-tab opens: the current choice's row at the top.
    static float GetOffset(int index);

private:
    platform::GameObject* Field(int index) const;
    platform::GameObject* Content(int index) const;
    float SlideDistance(int index, float fallback) const;
    void ScrollList(int index) const;
    void SetContentX(int index, float x) const;
    platform::Routine ShowC(int index);
    platform::Routine HideC(int c);

    platform::RoutineHandle showRoutine_;
    platform::RoutineHandle hideRoutine_;
};
