/*
 * Edits the works of both catalogue lists in place, through a per-work method that skips null
 * entries. The whole-catalogue methods check Allowed once, run the step over every work and then
 * announce the edit.
 */
#include "services/debug/Cheat.h"

#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "screen/UpdateManager.h"
#include "screen/WorkFormLittle.h"
#include "services/debug/DebugAccess.h"

namespace {

template <class Step>
void ForEveryWork(Step step) {
    for (Work* work : ItemsController::Works) step(work);
    for (Work* work : ItemsController::WorksAdditional) step(work);
}

}  // namespace

bool Cheat::Allowed() { return DebugAccess::IsOpen() && ItemsController::HasInstance(); }

void Cheat::CheatWorksExp() {
    if (!Allowed()) return;
    ForEveryWork([this](Work* work) { CheatWorkExp(work); });
    // Announced once after the loop, not for each work, so listeners see the finished catalogue.
    ItemsController::WorksEdited();
}

void Cheat::CheatWorksReq() {
    if (!Allowed()) return;
    ForEveryWork([this](Work* work) { CheatWorkReq(work); });
    ItemsController::WorksEdited();
}

void Cheat::CheatWorkExp(Work* work) {
    if (work == nullptr) return;
    work->exp = CheatExperience;
    // A work may have no row on screen; where there is one, its button depends on the experience
    // just changed.
    if (WorkFormLittle* row = UpdateManager::RowOf(work)) row->CheckButton();
}

void Cheat::CheatWorkReq(Work* work) {
    if (work != nullptr) work->requirement.hasRequirement = false;
}
