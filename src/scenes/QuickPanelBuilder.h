#pragma once

#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class HealthMoodSwitcher;
class Quick;
class QuickFormLittle;

// The quick health and mood actions: a switcher over two scrolling lists of
// rows (one per action of the catalogue), with a tab for each list and the
// advertisement that restores the stat shown.
class QuickPanelBuilder {
public:
    // Builds the switcher over the whole of the parent, showing the health
    // list; the rows take the catalogue's lists as they are now.
    static HealthMoodSwitcher* Build(platform::GameObject* parent);
    // One row, sized by its parent's width.
    static QuickFormLittle* BuildRow(platform::GameObject* parent, Quick& quick, float top);

private:
    static void BuildHeader(platform::GameObject* root, HealthMoodSwitcher& switcher);
    static void BuildTab(platform::GameObject* header, HealthMoodSwitcher& switcher, bool isHealth);
    static void BuildAdButton(platform::GameObject* header, HealthMoodSwitcher& switcher);
    static platform::GameObject* BuildList(platform::GameObject* root, const std::string& name,
                                           const std::vector<Quick*>& quicks);
    static void BuildPrice(platform::GameObject* row, QuickFormLittle& form);
    static void BuildStat(platform::GameObject* row, QuickFormLittle& form);
    static void BuildUse(platform::GameObject* row, QuickFormLittle& form);
    static void BuildWaiting(platform::GameObject* row, QuickFormLittle& form);
};
