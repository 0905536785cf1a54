/*
 * Switches between the tabs' pages and draws the buttons to match. A click starts a routine that,
 * over several frames, shrinks the old button, grows the new one and swaps the pages halfway under
 * a black veil. currentTab stays on the old tab until the routine ends, since the drawing blends
 * from currentTab to nextTab, and further clicks are dropped meanwhile.
 */
#include "screen/TabsController.h"

#include <algorithm>

#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/SubTab.h"

using namespace platform;

namespace {

// An index outside the list and an entry without an object both give null, so callers need one
// check. The -1 that nextTab holds between changes is covered too.
template <class T>
T* At(const std::vector<Weak<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].Get();
}

}  // namespace

void TabsController::OnEnable() {
    // Setup runs once, so enabling the bar again does not throw the player back to the starting
    // tab.
    if (setUp_ || Instance() != this) return;
    setUp_ = true;
    SetUp();
}

void TabsController::SetUp() {
    for (int tab = 0; tab < static_cast<int>(TabsRects.size()); ++tab) {
        SetTabLook(tab, widthInactive, heightInactive, 0, 0);
    }
    currentTab = 2;
    SetTabLook(currentTab, widthActive, heightActive, imageOffset, 1);
    ShowPage(currentTab);
    SetBlindAlpha(0);
    if (Image* blind = Blind.Get()) blind->gameObject().SetActive(false);
}

void TabsController::SetTabLook(int tab, float width, float height, float iconHeight,
                                float labelAlpha) {
    if (GameObject* rect = At(TabsRects, tab)) rect->Transform().sizeDelta = {width, height};
    // Rectangles grow downwards: raising the icon is a negative offset.
    if (GameObject* icon = At(TabImageRects, tab))
        icon->Transform().anchoredPosition = {0, -iconHeight};
    SetLabelAlpha(tab, labelAlpha);
}

void TabsController::SetLabelAlpha(int tab, float alpha) {
    if (Text* label = At(TabTexts, tab)) label->color = {1, 1, 1, alpha};
}

void TabsController::SetBlindAlpha(float alpha) {
    if (Image* blind = Blind.Get()) blind->color = {0, 0, 0, std::clamp(alpha, 0.0f, 1.0f)};
}

void TabsController::ShowPage(int tab) {
    for (int i = 0; i < static_cast<int>(TabPages.size()); ++i) {
        if (GameObject* page = TabPages[i].Get()) page->SetActive(i == tab);
    }
}

void TabsController::ClickTab(int tabIndex) {
    if (isTabChanging) return;
    // The badge is cleared before the check for the open tab, so tapping that tab clears it as
    // well.
    DeleteNotification(tabIndex);
    if (tabIndex == currentTab) return;
    nextTab = tabIndex;
    changeRoutine_ = StartRoutine(ChangeTabC());
}

void TabsController::AddNotification(int tabIndex) {
    // News that arrives while there is no tab bar is dropped, not kept for later.
    if (!HasInstance()) return;
    Instance()->AddNot(tabIndex);
}

void TabsController::AddNot(int tabIndex) {
    if (tabIndex == currentTab) return;
    if (Text* label = At(NotifText, tabIndex)) label->text = "!";
    if (GameObject* badge = At(NotifGO, tabIndex)) badge->SetActive(true);
}

void TabsController::DeleteNotification(int tabIndex) {
    if (Text* label = At(NotifText, tabIndex)) label->text = "0";
    if (GameObject* badge = At(NotifGO, tabIndex)) badge->SetActive(false);
}

void TabsController::VisualChangeTab(float f) {
    const float b = std::clamp(f, 0.0f, 1.0f);
    SetTabLook(currentTab, widthActive + (widthInactive - widthActive) * b,
               heightActive + (heightInactive - heightActive) * b, imageOffset * (1 - b),
               f <= 0.2f ? 1 - std::min(5 * f, 1.0f) : 0);
    if (GameObject* rect = At(TabsRects, nextTab)) {
        rect->Transform().sizeDelta = {widthInactive + (widthActive - widthInactive) * b,
                                       heightInactive + (heightActive - heightInactive) * b};
    }
    if (GameObject* icon = At(TabImageRects, nextTab)) {
        icon->Transform().anchoredPosition = {0, -imageOffset * b};
    }
    if (f >= 0.8f) SetLabelAlpha(nextTab, std::min(5 * (f - 0.8f), 1.0f));
}

Routine TabsController::ChangeTabC() {
    isTabChanging = true;
    timeChangeTab = 0;
    const float full = timeChangeTabFull;
    const float half = full * 0.5f;
    auto fraction = [this, full] { return full > 0 ? timeChangeTab / full : 1.0f; };
    SetBlindAlpha(0);
    if (Image* blind = Blind.Get()) blind->gameObject().SetActive(true);
    // A full time of zero or less skips both loops, and the pages swap at once.
    while (timeChangeTab <= half && half > 0) {
        VisualChangeTab(fraction());
        SetBlindAlpha(timeChangeTab / half);
        co_await NextFrame{};
        timeChangeTab += static_cast<float>(GameTime::DeltaTime());
    }
    // Behind the full veil: the open sub-tab leaves with the old page.
    ShowPage(nextTab);
    if (SubTab::HasInstance()) SubTab::Instance()->Hide();
    // The clock runs on from the first half: at 0.3 of 0.4 seconds the veil is back to 0.5.
    while (timeChangeTab <= full && half > 0) {
        VisualChangeTab(fraction());
        SetBlindAlpha(1 - (timeChangeTab - half) / half);
        co_await NextFrame{};
        timeChangeTab += static_cast<float>(GameTime::DeltaTime());
    }
    if (Image* blind = Blind.Get()) blind->gameObject().SetActive(false);
    // The last frame rarely lands exactly on 1, so the final look is drawn here, before currentTab
    // moves on.
    VisualChangeTab(1);
    isTabChanging = false;
    currentTab = nextTab;
    nextTab = -1;
}
