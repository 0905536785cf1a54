#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/routine/Routine.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

// The bottom tab bar: grows the chosen tab's button, raises its icon and
// fades its label in while a black veil hides the swap of the pages, and
// keeps a "!" badge on tabs that have news.
class TabsController : public Singleton<TabsController> {
public:
    // Per tab, indexed by tab number.
    std::vector<platform::Weak<platform::GameObject>> TabsRects;
    std::vector<platform::Weak<platform::Text>> TabTexts;
    std::vector<platform::Weak<platform::GameObject>> TabImageRects;
    std::vector<platform::Weak<platform::GameObject>> NotifGO;
    std::vector<platform::Weak<platform::Text>> NotifText;
    // What each tab shows; the pages swap while the veil is fully black.
    std::vector<platform::Weak<platform::GameObject>> TabPages;

    platform::Weak<platform::Image> Blind;

    float widthInactive = 200;
    float heightInactive = 150;
    float widthActive = 280;
    float heightActive = 170;
    float timeChangeTabFull = 0.4f;
    float timeChangeTab = 0;
    int currentTab = 2;
    int nextTab = -1;
    bool isTabChanging = false;
    float imageOffset = 20;

    void ClickTab(int tabIndex);
    static void AddNotification(int tabIndex);
    void AddNot(int tabIndex);
    void DeleteNotification(int tabIndex);

    // Draws the change from currentTab to nextTab at the fraction f.
    void VisualChangeTab(float f);

protected:
    void OnEnable() override;

private:
    void SetUp();
    void SetTabLook(int tab, float width, float height, float iconHeight, float labelAlpha);
    void SetLabelAlpha(int tab, float alpha);
    void SetBlindAlpha(float alpha);
    void ShowPage(int tab);
    platform::Routine ChangeTabC();

    bool setUp_ = false;
    platform::RoutineHandle changeRoutine_;
};
