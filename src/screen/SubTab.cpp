/*
 * Slides the sub-tab panels in and out with two coroutines, ShowC and HideC, which move a panel's
 * content a step at a time. Show and Hide are the entry points: each stops the opposite slide
 * before starting its own. The field current holds the open panel's number, or -1, and decides
 * whether ShowC slides, snaps back or first sends the old panel out. Before a panel slides in,
 * ScrollList places its list using GetOffset.
 */
#include "screen/SubTab.h"

#include <algorithm>

#include "economy/HealthMoodSwitcher.h"
#include "economy/ItemsController.h"
#include "phone/MobileController.h"
#include "phone/PhrazeController.h"
#include "platform/scene/GameObject.h"
#include "screen/AntiFreeze.h"
#include "screen/BackController.h"
#include "screen/FinancesTab.h"
#include "screen/StudyFormLittle.h"
#include "screen/UpdateManager.h"

using namespace platform;

namespace {

// Any index without a list entry, including the -1 of no open panel, gives null, so callers need
// only one null check.
GameObject* At(const std::vector<Weak<GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index].Get();
}

bool IsQuick(int index) { return index == SubTab::HealthQuick || index == SubTab::MoodQuick; }

// The top edge of a row within its list, as the list's scroll offset that
// brings it to the top.
float OffsetOf(const GameObject* row) {
    if (row == nullptr || row->Parent() == nullptr) return 0;
    // The sign is flipped to get a scroll offset: a row whose top-left y is -240 in its list gives
    // 240.
    return -row->Transform().TopLeftIn(row->Parent()->Transform().Size()).y;
}

float StudiesOffset() {
    if (StudyFormLittle::needDisableOnComplite) return 0;
    int lastCompleted = -1;
    for (Study* study : ItemsController::Studies) {
        // The count stops at the first study that fails the check, so a later one that passes is
        // not considered. If the first three pass and the fourth fails, lastCompleted is 2 and the
        // third row goes to the top.
        if (!ItemsController::CheckStudy(study, true)) break;
        ++lastCompleted;
    }
    if (lastCompleted <= 0) return 0;
    return OffsetOf(UpdateManager::RowOf(ItemsController::Studies[lastCompleted]));
}

}  // namespace

bool SubTab::isActive() const {
    return std::any_of(FieldGOs.begin(), FieldGOs.end(), [](const Weak<GameObject>& field) {
        return field.Get() != nullptr && field->ActiveSelf();
    });
}

GameObject* SubTab::Field(int index) const { return At(FieldGOs, index); }
GameObject* SubTab::Content(int index) const { return At(ContentRTs, index); }

void SubTab::SetContentX(int index, float x) const {
    if (GameObject* content = Content(index)) content->Transform().anchoredPosition.x = x;
}

float SubTab::SlideDistance(int index, float fallback) const {
    GameObject* field = Field(index);
    const float width = field != nullptr ? field->Transform().Size().x : 0;
    // A missing or zero-width field gives no usable distance, so the caller's fallback is used.
    return width > 0 ? width : fallback;
}

float SubTab::GetOffset(int index) {
    switch (index) {
        case Clothes:
        case Cars:
        case Homes:
        case Foods: {
            // Sub-tab numbers 0 to 3 are cast straight to ItemType, so the two numberings must
            // stay aligned.
            const auto type = static_cast<ItemType>(index);
            Item* item = ItemsController::GetCurrentItemByType(type);
            return item != nullptr ? OffsetOf(UpdateManager::RowOf(type, item)) : 0;
        }
        case Studies:
            return StudiesOffset();
        default:
            return 0;
    }
}

void SubTab::Show(int index) {
    AntiFreeze::StopIt();
    if (MobileController::OpenInstance() != nullptr) {
        MobileController::Instance()->Hide();
    }
    if (hideRoutine_.IsRunning()) StopRoutine(hideRoutine_);
    // A stopped HideC never reaches its last line, so its flag is cleared here. Hide does the same
    // for isShowing.
    isHiding = false;
    if (!showRoutine_.IsRunning()) showRoutine_ = StartRoutine(ShowC(index));
}

void SubTab::Hide() {
    if (!isActive()) return;
    StopRoutine(showRoutine_);
    isShowing = false;
    if (!hideRoutine_.IsRunning()) hideRoutine_ = StartRoutine(HideC(current));
}

void SubTab::ScrollList(int index) const {
    GameObject* list = At(ListItemContentRTs, index);
    if (IsQuick(index)) {
        if (list != nullptr) list->Transform().anchoredPosition.y = 0;
        if (quickShop.Get() != nullptr) {
            quickShop->Open(index == HealthQuick ? Stat::Health : Stat::Mood);
        }
        if (PhrazeController* phraze = phrazeController.Get()) {
            phraze->Open(index == HealthQuick ? Stat::Health : Stat::Mood);
        }
    } else if (index < HealthQuick && list != nullptr) {
        list->Transform().anchoredPosition.y = GetOffset(index);
    }
}

Routine SubTab::ShowC(int index) {
    if (FinancesTab::OpenInstance() != nullptr) {
        FinancesTab::Instance()->Close();
    }
    BackController::OpenSubTab();
    if (index == current) {
        // A panel caught half-way out by a hide comes back into place.
        SetContentX(index, 0);
        co_return;
    }
    isShowing = true;
    // HideC receives the old number by value and clears current only if it still matches. Since
    // current moves to the new index on the next line, the end of the old slide leaves it alone.
    if (current >= 0 && !IsQuick(current)) hideRoutine_ = StartRoutine(HideC(current));
    current = index;
    // The content is parked far to the right before its field is activated, so it does not flash
    // at its final place.
    SetContentX(index, 10000);
    if (GameObject* field = Field(index)) field->SetActive(true);
    ScrollList(index);
    const float distance = SlideDistance(index, 900);
    float t = 0;
    while (t < timeShowHide) {
        // The clamp makes the last step land exactly on the end. With 0.2 and 0.015 there are 14
        // steps, the last cut from 0.21 to 0.2; at a width of 900 the first puts x at 832.5.
        t = std::min(t + dt, timeShowHide);
        SetContentX(index, distance * (1 - t / timeShowHide));
        co_await WaitForSecondsRealtime{dt};
    }
    SetContentX(index, 0);
    isShowing = false;
}

Routine SubTab::HideC(int c) {
    if (PhrazeController* phraze = phrazeController.Get()) phraze->Close();
    isHiding = true;
    SetContentX(c, 0);
    const float distance = SlideDistance(c, 1500);
    float t = 0;
    while (t < timeShowHide) {
        t = std::min(t + dt, timeShowHide);
        SetContentX(c, -distance * t / timeShowHide);
        co_await WaitForSecondsRealtime{dt};
    }
    SetContentX(c, -1000);
    // The field is switched off only after the slide, so isActive stays true while the panel is
    // moving out.
    if (GameObject* field = Field(c)) field->SetActive(false);
    if (c == current) current = -1;
    isHiding = false;
}
