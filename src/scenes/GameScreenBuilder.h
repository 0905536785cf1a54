#pragma once

#include <string>

namespace platform {
class GameObject;
}
class SubTab;
class TabsController;
class UpdateManager;

// The game screen below the status panel: five pages behind a bottom tab
// bar (things, family, the main view with the player, the career, health
// and mood), the sub-tabs that slide in with their lists, and the
// controllers that keep it all in step with the life.
class GameScreenBuilder {
public:
    // Tab numbers.
    static constexpr int ThingsTab = 0;
    static constexpr int FamilyTab = 1;
    static constexpr int LifeTab = 2;
    static constexpr int CareerTab = 3;
    static constexpr int HealthTab = 4;
    // The sub-tab of the pets, beside the family's.
    static constexpr int FamilySubTab = 4;
    static constexpr int PetsSubTab = 5;

    // Builds under the canvas; call it before the status panel so that panel
    // draws on top.
    static void Build(platform::GameObject* canvas);

private:
    static platform::GameObject* BuildArea(platform::GameObject* root, const std::string& name);
    static void BuildTabBar(platform::GameObject* root, TabsController& tabs);
    static void BuildTab(platform::GameObject* bar, TabsController& tabs, int index);
    static void BuildThingsPage(platform::GameObject* page, UpdateManager& update);
    static void BuildFamilyPage(platform::GameObject* page, UpdateManager& update);
    static void BuildLifePage(platform::GameObject* page, UpdateManager& update);
    static void BuildFigure(platform::GameObject* stage, UpdateManager& update);
    static void BuildBalance(platform::GameObject* page, UpdateManager& update);
    static void BuildSectionBlock(platform::GameObject* page, UpdateManager& update);
    static void BuildCareerPage(platform::GameObject* page, UpdateManager& update);
    static void BuildHealthPage(platform::GameObject* page);
    static void BuildSubTabs(platform::GameObject* area, SubTab& subTab, UpdateManager& update);
    static platform::GameObject* BuildSubTabPanel(platform::GameObject* area, SubTab& subTab,
                                                  int index, const std::string& titleKey);
    static void BuildQuickSubTab(platform::GameObject* area, SubTab& subTab);
    static void BuildOverlays(platform::GameObject* root, platform::GameObject& lifePage);
};
