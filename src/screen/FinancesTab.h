/*
 * Declares the finance panel: weak references to its scene objects, grouped by role, and the
 * methods that show, close and fill it. Every line has a group object, a name label and a value
 * label, which the private Line struct ties together for the filling code. Besides a new month, a
 * change of language also leads to a refill through stale_.
 */
#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "screen/ScreenRefresh.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class CustomLayoutGroup;

// The month's money flows line by line: what each current item and course
// costs, what each current work pays, and the total. It keeps no game state
// and refills itself at every new month while it exists.
class FinancesTab : public Singleton<FinancesTab> {
public:
    // Its active state is the panel's only open flag: isActive reads it, and a reference that no
    // longer resolves counts as closed.
    platform::Weak<platform::GameObject> FieldGO;
    // Moved sideways between HiddenX and 0, while FieldGO is what gets switched on and off.
    platform::Weak<platform::GameObject> ContentRT;
    // Stacks the shown lines.
    platform::Weak<CustomLayoutGroup> layout;

    // Switched off when the matching slot has nothing to show, so the layout has to be set again
    // after each filling.
    platform::Weak<platform::GameObject> ClothGO;
    platform::Weak<platform::GameObject> CarGO;
    platform::Weak<platform::GameObject> HomeGO;
    platform::Weak<platform::GameObject> FoodGO;
    platform::Weak<platform::GameObject> FamilyGO;
    platform::Weak<platform::GameObject> CatGO;
    platform::Weak<platform::GameObject> DogGO;
    platform::Weak<platform::GameObject> Study1GO;
    platform::Weak<platform::GameObject> Study2GO;
    platform::Weak<platform::GameObject> WorkGO;
    platform::Weak<platform::GameObject> WorkAdditionalGO;

    platform::Weak<platform::Text> ClothText;
    platform::Weak<platform::Text> CarText;
    platform::Weak<platform::Text> HomeText;
    platform::Weak<platform::Text> FoodText;
    platform::Weak<platform::Text> FamilyText;
    platform::Weak<platform::Text> CatNameText;
    platform::Weak<platform::Text> DogNameText;
    platform::Weak<platform::Text> Study1Text;
    platform::Weak<platform::Text> Study2Text;
    platform::Weak<platform::Text> WorkText;
    platform::Weak<platform::Text> WorkAdditionalText;

    // Costs are written here with a minus and pay with a plus; the two work labels also change
    // colour when the pay is doubled.
    platform::Weak<platform::Text> ClothValueText;
    platform::Weak<platform::Text> CarValueText;
    platform::Weak<platform::Text> HomeValueText;
    platform::Weak<platform::Text> FoodValueText;
    platform::Weak<platform::Text> FamilyValueText;
    platform::Weak<platform::Text> CatValueText;
    platform::Weak<platform::Text> DogValueText;
    platform::Weak<platform::Text> Study1ValueText;
    platform::Weak<platform::Text> Study2ValueText;
    platform::Weak<platform::Text> WorkValueText;
    platform::Weak<platform::Text> WorkAdditionalValueText;

    platform::Weak<platform::Text> ResultValueText;

    // The horizontal place of the content while the panel is away.
    static constexpr float HiddenX = 1000;

    bool isActive() const;
    void Show();
    void Close();
    // Refills every line from the current state and can be called again at will, as nothing is
    // carried over between calls.
    void InitiateFinances();

protected:
    void OnEnable() override;

private:
    // Holds references to the panel's own members, not copies, so a Line must not outlive the
    // panel. The filling methods build theirs as locals.
    struct Line {
        const platform::Weak<platform::GameObject>& group;
        const platform::Weak<platform::Text>& name;
        const platform::Weak<platform::Text>& value;
    };

    platform::Routine ShowC();
    void MoveContent(float x) const;
    static void ShowLine(const Line& line, const std::string& nameKey, const std::string& value);
    static void HideLine(const Line& line);
    std::int64_t ShowItems();
    std::int64_t ShowStudies();
    std::int64_t ShowWorks();

    // Shared by Show and Close, so that either can cancel a slide-in still waiting for its frame.
    platform::RoutineHandle showing_;
    // The callback captures this and ignores its argument: whatever was marked, the whole panel is
    // filled again.
    ScreenRefresh::Marks stale_{[this](unsigned) { InitiateFinances(); }};
};
