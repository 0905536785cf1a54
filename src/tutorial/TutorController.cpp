/*
 * Plays the tutorial over the game scene, one step at a time, on a private copy of the book.
 * ShowTutor passes over steps that are skipped, learnt or done and starts RunC for the first that
 * is left; RunC waits, dims the screen around a hole, shows the lines and ends in Finish, which
 * leaves the next step for Update to start. Taps reach the sequence only through needNext, set by
 * ClickNext and awaited by RunC. tutorBuffer is the current step and placed_ says that its hole is
 * up; taps are ignored while placed_ is false.
 */
#include "tutorial/TutorController.h"

#include <algorithm>

#include "analytics/FacebookController.h"
#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/DebuffManager.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "phone/MobileController.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/GameTime.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "progression/GoalController.h"
#include "screen/FinancesTab.h"
#include "screen/ItemFormBig.h"
#include "screen/SubTab.h"
#include "shell/LocalizationController.h"
#include "ui/MainVisualFeature.h"

using platform::GameObject;
using platform::SetShown;

namespace {

constexpr const char* TutorCompleteKey = "TutorComplete";

template <class Panel>
bool Open() {
    return Panel::HasInstance() && Panel::Instance()->isActive();
}

bool OldEnoughForSlot() {
    const int minAge = SlotController::HasInstance() ? SlotController::Instance()->minAge : 0;
    return F::GetYears(Player::DateBirth(), Player::DateCurrent()) >= minAge;
}

Study* FirstStudy() { return ItemsController::Studies.empty() ? nullptr : ItemsController::Studies.front(); }

bool AnyFirstCarsReached() {
    const auto& cars = ItemsController::Cars;
    const auto end = cars.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, cars.size()));
    return std::any_of(cars.begin(), end, [](const Item* car) { return car != nullptr && car->isReached; });
}

}  // namespace

// Class-wide state.

bool TutorController::IsTutorialNow() {
    if (!NeedShowTutor || !HasInstance()) return false;
    const TutorController& c = *Instance();
    // isActive is false while a step waits for other panels to close, so the answer is false then
    // too.
    if (!c.enabled() || !c.gameObject().ActiveInHierarchy() || !c.isActive) return false;
    return c.book_.TutorLast != nullptr && !c.book_.TutorLast->IsCompleted;
}

bool TutorController::CanDebaffFood() {
    if (!HasInstance() || !NeedShowTutor) return true;
    const TutorController& c = *Instance();
    if (!c.enabled() || !c.gameObject().ActiveInHierarchy()) return true;
    const auto& before = c.book_.TutorBeforeFood;
    // True while the current step is one of TutorBeforeFood, and also once the first of them or
    // the food step is completed.
    if (std::find(before.begin(), before.end(), c.tutorBuffer) != before.end()) return true;
    return (!before.empty() && before.front()->IsCompleted) ||
           (c.book_.TutorFood != nullptr && c.book_.TutorFood->IsCompleted);
}

void TutorController::ResetClassState() {
    NeedShowTutor = true;
    TutorialStepComplete.Clear();
    TutorialComplete.Clear();
}

// Lifecycle.

void TutorController::OnEnable() {
    // A fresh copy of the steps: nothing may point into the one it replaces.
    tutorBuffer = nullptr;
    pendingStep_ = nullptr;
    pendingShow_ = false;
    placed_ = false;
    targetClick_ = {};
    book_ = TutorBook::Get().Clone();
    NeedShowTutor = SaveManager::LoadTutorEnabled();
    // Completion flags are written into this copy; the shared book keeps its authored state.
    for (auto& step : book_.steps) step->IsCompleted = SaveManager::LoadTutorComplited(step->tutorSaveKey);
    KeepWhileEnabled(EventManager::DayChanged.Connect(this, [this] { CheckSlot(); }));
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] {
        // Shows the line on screen again in the new language; lineKey_ is empty when none is up.
        if (tutorBuffer != nullptr && !lineKey_.empty()) ShowLine(*tutorBuffer, lineKey_);
    }));
}

void TutorController::Start() {
    if (SaveManager::CurrentSaveIndex() == -1) {
        // With no save selected the controller turns itself off, after which IsTutorialNow answers
        // false and CanDebaffFood true.
        SetEnabled(false);
        return;
    }
    StartTutor();
}

void TutorController::StartTutor() {
    if (NeedShowTutor) {
        const bool goalsOpen = (book_.TutorGoal != nullptr && book_.TutorGoal->IsCompleted) ||
                               (book_.TutorWork1 != nullptr && book_.TutorWork1->IsCompleted);
        SetShown(GoalGO, goalsOpen);
        SetShown(GoalVoidGO, !goalsOpen);
        const auto& tutors = book_.Tutors;
        for (std::size_t i = static_cast<std::size_t>(std::max(0, book_.startTutor)); i < tutors.size(); ++i) {
            // Only the heads are tested: a chain whose head is completed is passed over whole.
            if (!tutors[i]->IsCompleted) {
                ShowTutor(tutors[i]);
                return;
            }
        }
    }
    isActive = false;
    HideLayer();
}

void TutorController::Update() {
    // ShowTutor stops running_, so the step left by Finish waits until that sequence has ended by
    // itself.
    if (pendingShow_ && !running_.IsRunning()) {
        pendingShow_ = false;
        ShowTutor(pendingStep_);
    }
    if (placed_) {
        PlaceHole();
        ListenToTarget();
        GiveUpOnAMissingTarget();
    }
}

// The dimming lets nothing but the target through: a control that is gone or
// cannot be used (a life reopened half way through a purchase) would hold the
// player for ever, so after a while the step goes on by itself.
void TutorController::GiveUpOnAMissingTarget() {
    const platform::Button* button = targetButton_.Get();
    const bool usable = tutorBuffer == nullptr || !tutorBuffer->needPart || needNext ||
                        (button != nullptr && button->IsInteractable());
    // Counts only unbroken absence: one usable frame sets it back to 0. Steps without a hole and a
    // tap already on its way count as usable.
    missingFor_ = usable ? 0 : missingFor_ + static_cast<float>(platform::GameTime::DeltaTime());
    if (missingFor_ < MissingTargetSeconds) return;
    missingFor_ = 0;
    ClickNext();
}

// Showing a step.

bool TutorController::Learnt(const Tutor& step) const {
    // The tests below compare addresses, so step must come from book_ and not from the shared
    // book.
    const Study* study = FirstStudy();
    if (&step == book_.TutorGirl) return ItemsController::CurrentFamily() != nullptr;
    if (&step == book_.TutorStudy) return study != nullptr && study->exp >= 0;
    if (&step == book_.TutorStudyExp) return study != nullptr && study->exp >= study->startMonth;
    if (&step == book_.TutorCar) return AnyFirstCarsReached() || ItemsController::CurrentCar() != nullptr;
    return false;
}

void TutorController::ShowTutor(Tutor* step) {
    // Every pass moves along a skip link, and the book's links were checked
    // to end; the bound only guards against a book changed under us.
    for (std::size_t pass = 0; pass <= book_.steps.size() + 1; ++pass) {
        if (!NeedShowTutor) return;
        if ((book_.TutorGoal != nullptr && book_.TutorGoal->IsCompleted) ||
            (book_.TutorWork1 != nullptr && book_.TutorWork1->IsCompleted)) {
            SetShown(GoalGO, true);
            SetShown(GoalVoidGO, false);
        }
        // A slot step reached too early ends the chain here; CheckSlot tries the slot lesson again
        // on later days.
        if (step != nullptr && step->isSlot && !OldEnoughForSlot()) step = nullptr;
        if (step == nullptr) break;
        // Tested before IsCompleted, so a needSkip step follows its own link even when done
        // earlier.
        if (step->needSkip || Learnt(*step)) {
            Complete(*step, false);
            isActive = false;
            CloseMessage();
            // The same choice as in TutorBook's CheckSkipsEnd, which checks at load that it ends;
            // change both together.
            step = step->needSkip && step->isSlot ? step->NextTutor : step->NextBigTutor;
            continue;
        }
        if (!book_.TutorBeforeFood.empty() && step == book_.TutorBeforeFood.front() &&
            DebuffManager::HasInstance()) {
            // The food lesson starts by letting the food debuff show.
            tutorBuffer = step;
            // CanDebaffFood answers true while tutorBuffer is one of these steps, so the buffer is
            // set before the check.
            DebuffManager::Instance()->CheckAllDebaffs();
        }
        if (step->IsCompleted) {
            step = step->NextBigTutor;
            continue;
        }
        // One sequence at a time: two would share needNext and take each other's taps.
        StopRoutine(running_);
        running_ = StartRoutine(RunC(step));
        return;
    }
    isActive = false;
    tutorBuffer = nullptr;
    CloseMessage();
    HideLayer();
}

// One step from start to end, as a coroutine: wait for a free screen, hold taps, wait for a panel
// or a delay, fade in, show the lines, finish. step points into book_, which must stay in place
// while this runs.
platform::Routine TutorController::RunC(Tutor* step) {
    if (step->needWait) {
        // isActive is dropped during this wait; Enter sets it, together with tutorBuffer, only
        // afterwards.
        isActive = false;
        CloseMessage();
        HideLayer();
        co_await platform::WaitWhile{[this] { return IsSomethingDisturb(); }};
    }
    Enter(*step);
    SubTab* subTab = SubTab::HasInstance() ? SubTab::Instance() : nullptr;
    ItemFormBig* card = ItemFormBig::HasInstance() ? ItemFormBig::Instance() : nullptr;
    // At most one of these waits applies, in this order; a timeWait beside a panel flag that
    // applies is not used.
    if (step->needWaitSubHided && subTab != nullptr) {
        co_await platform::WaitWhile{[subTab] { return subTab->isHiding; }};
    } else if (step->needWaitSubShowed && subTab != nullptr) {
        co_await platform::WaitWhile{[subTab] { return subTab->isShowing; }};
    } else if (step->needWaitBigShowed && card != nullptr) {
        co_await platform::WaitWhile{[card] { return card->isShowing; }};
    } else if (step->timeWait > 0) {
        co_await platform::WaitForSeconds{step->timeWait};
    }
    SetShown(LightBlindGO, false);
    co_await platform::NextFrame{};

    Reveal(*step);
    // Dimming grows with time: at maxA 0.7 and maxT 0.25, t = 0.125 gives 0.35. With maxT 0 the
    // loop is skipped, so nothing is divided by zero.
    for (float t = 0; t < book_.maxT; t += static_cast<float>(platform::GameTime::DeltaTime())) {
        SetDim(book_.maxA * t / book_.maxT);
        co_await platform::NextFrame{};
    }
    SetDim(book_.maxA);
    for (const std::string& key : step->phrazeKeys) {
        ShowLine(*step, key);
        // A tap, or the timeout for a missing target, sets needNext; clearing it below makes each
        // line need its own.
        co_await platform::WaitWhile{[this] { return !needNext; }};
        needNext = false;
    }
    // Cleared so that a change of language does not bring back a line already closed.
    lineKey_.clear();
    SetShown(SlotTextGO, false);
    CloseMessage();
    if (step->phrazeKeys.empty()) co_await platform::WaitWhile{[this] { return !needNext; }};
    Finish(*step);
}

// The layer comes up clear, taps held by the light blocker while the step waits.
void TutorController::Enter(Tutor& step) {
    isActive = true;
    needNext = false;
    tutorBuffer = &step;
    placed_ = false;
    targetClick_ = {};
    CloseMessage();
    SetShown(FieldGO, true);
    SetShown(DimGO, true);
    SetDim(0);
    HideBlockers();
    SetShown(TapGO, false);
    SetShown(LightBlindGO, true);
}

void TutorController::Reveal(const Tutor& step) {
    placed_ = true;
    missingFor_ = 0;
    // The hole is placed before PartGO is shown, so it does not appear where the last step left
    // it.
    PlaceHole();
    ListenToTarget();
    SetShown(FullBlackGO, step.needFullBlack);
    SetShown(TransparentGO, step.needTransparent);
    SetShown(FullGO, step.needFull);
    SetShown(PartGO, true);
    SetShown(TapGO, true);
    SetShown(Man, !step.needPart && &step != book_.TutorSlotWithoutMan);
    // The same slot steps whose lines ShowLine writes to SlotText instead of a message.
    SetShown(SlotTextGO, step.isSlot && &step != book_.TutorSlot1 && !step.phrazeKeys.empty());
}

// The next step comes up on the next frame, out of the sequence that ends here.
void TutorController::Finish(const Tutor& step) {
    placed_ = false;
    targetClick_ = {};
    SetDim(0);
    SetShown(TapGO, false);
    HideBlockers();
    // Ending a step does not mark it by itself: the flag goes to the step named by "complete",
    // which may be another one or none.
    if (step.tutorToComplete != nullptr) Complete(*step.tutorToComplete, true);
    TutorialStepComplete.Raise();
    SetShown(LightBlindGO, true);
    needNext = false;
    if (DebuffManager::HasInstance()) DebuffManager::Instance()->CheckAllDebaffs();
    if (step.isFinal) platform::Prefs::SetInt(TutorCompleteKey, 1);
    pendingStep_ = step.NextTutor;
    pendingShow_ = true;
}

void TutorController::Complete(Tutor& step, bool report) {
    // Reported on the change to completed, not again later; skipped steps pass report as false and
    // are saved in silence.
    if (report && !step.IsCompleted && !step.tutorKey.empty()) {
        FacebookController::CompleteTutorial(step.tutorKey);
        TutorialComplete.Raise(step.tutorKey);
    }
    step.IsCompleted = true;
    SaveManager::SaveTutorComplited(step.tutorSaveKey, true);
}

void TutorController::CheckSlot() {
    Tutor* slot = book_.TutorSlot1;
    if (!NeedShowTutor || isActive || slot == nullptr || slot->IsCompleted || IsSomethingDisturb()) return;
    if (!OldEnoughForSlot()) return;
    // A sum above 0 skips the opening slot step; if its skip link is null, ShowTutor just closes
    // the layer.
    ShowTutor(SlotController::SlotSumValue() > 0 ? slot->NextBigTutor : slot);
}

bool TutorController::IsSomethingDisturb() const {
    const MainVisualFeature* focus = MainVisualFeature::Instance();
    return (focus != nullptr && focus->isActive) || Open<MobileController>() || Open<SlotController>() ||
           Open<Roulette>() || Open<GoalController>() || Open<FinancesTab>() || Open<SubTab>();
}

// The layer.

void TutorController::CloseMessage() const {
    if (MessageController* messages = MessageController::Instance()) messages->CloseMessage();
}

void TutorController::HideLayer() {
    placed_ = false;
    targetClick_ = {};
    lineKey_.clear();
    SetShown(FieldGO, false);
    SetShown(DimGO, false);
}

void TutorController::SetDim(float alpha) {
    for (const auto& weak : Images) {
        if (platform::Image* image = weak.Get()) image->color = platform::Color{0, 0, 0, alpha};
    }
}

void TutorController::HideBlockers() {
    for (const auto* blocker : {&FullBlackGO, &TransparentGO, &FullGO, &PartGO}) SetShown(*blocker, false);
}

void TutorController::ShowLine(const Tutor& step, const std::string& key) {
    lineKey_ = key;
    const std::string text = LocalizationController::GetText(key, LocalizeType::Tutor);
    if (step.isSlot && &step != book_.TutorSlot1) {
        if (platform::Text* label = SlotText.Get()) label->text = text;
    } else if (MessageController* messages = MessageController::Instance()) {
        messages->ShowMessage(text, true);
    }
}

// The hint and the hole follow their targets every frame: a list that
// scrolls or a sub-tab that slides moves the control under them.
void TutorController::PlaceHole() {
    const Tutor* step = tutorBuffer;
    GameObject* field = FieldGO.Get();
    GameObject* part = PartGO.Get();
    if (step == nullptr || field == nullptr || part == nullptr) return;
    if (GameObject* tap = TapGO.Get()) step->fullTurorRT.Apply(tap->Transform(), *field);
    // Without a hole the gap is cut around the hint, so the dimming still leaves it clear.
    const TurorRT& hole = step->needPart ? step->partTurorRT : step->fullTurorRT;
    const bool found = hole.Apply(part->Transform(), *field);
    SetShown(TapGO, found);
    const platform::Vec2 size = field->Transform().Size();
    platform::RectTransform& h = part->Transform();
    // With no target the gap shrinks to nothing at the far edge: the first rectangle is the whole
    // field and the other three are empty.
    const platform::Vec2 tl = found ? h.TopLeftIn(size) : platform::Vec2{0, size.y};
    const platform::Vec2 wh = found ? h.SizeIn(size) : platform::Vec2{0, 0};
    const float right = tl.x + wh.x;
    const float bottom = tl.y + wh.y;
    // Four strips leave the hole clear. In a 400 by 800 field with a 50 by 60 hole at (100, 200)
    // they are 400x200 from y 0, 400x540 from y 260, 100x60 from x 0 and 250x60 from x 150.
    const std::array<platform::Rect, 4> rects{platform::Rect{0, 0, size.x, tl.y},
                                              platform::Rect{0, bottom, size.x, size.y - bottom},
                                              platform::Rect{0, tl.y, tl.x, wh.y},
                                              platform::Rect{right, tl.y, size.x - right, wh.y}};
    // rects has four entries, so Images may hold at most four.
    for (std::size_t i = 0; i < Images.size(); ++i) {
        platform::Image* image = Images[i].Get();
        if (image == nullptr) continue;
        platform::RectTransform& r = image->gameObject().Transform();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = {rects[i].x, rects[i].y};
        // A hole partly outside the field gives a negative strip, e.g. a left edge at -20 gives
        // width -20, which becomes 0.
        r.sizeDelta = {std::max(0.0f, rects[i].w), std::max(0.0f, rects[i].h)};
    }
}

// The control under the hole works as usual; its own tap also moves the step on.
void TutorController::ListenToTarget() {
    const Tutor* step = tutorBuffer;
    const GameObject* field = FieldGO.Get();
    if (step == nullptr || !step->needPart || field == nullptr || field->GetScene() == nullptr) return;
    GameObject* target = step->partTurorRT.Copied(*field->GetScene());
    platform::Button* button = target != nullptr ? target->GetComponent<platform::Button>() : nullptr;
    // Runs every frame, so the connection is kept while the target stays the same; a control that
    // was rebuilt gets a new one.
    if (button == targetButton_.Get() && targetClick_.Connected()) return;
    targetButton_ = button;
    targetClick_ = button != nullptr ? button->onClick.Connect(this, [this] { ClickButtonPart(); })
                                     : platform::Connection{};
}

// Path of the object a tap should go to for the current step; empty while no step is up. Without a
// hole the blockers are tried in a fixed order, and the first one shown wins.
std::string TutorController::TargetPath() const {
    const Tutor* step = tutorBuffer;
    if (step == nullptr || !placed_ || !isActive) return {};
    if (step->needPart) return step->partTurorRT.CopyThis;
    for (const auto* blocker : {&FullGO, &FullBlackGO, &TransparentGO}) {
        if (const GameObject* object = blocker->Get(); object != nullptr && object->ActiveSelf()) return object->Path();
    }
    return {};
}

// Taps.

void TutorController::ClickNext() {
    // placed_ is false from Enter until Reveal, and again after Finish, so early and late taps run
    // no actions.
    if (tutorBuffer == nullptr || !placed_) return;
    for (TutorAction action : tutorBuffer->stepEvent) {
        switch (action) {
            case TutorAction::CarMoney: Player::Instance()->TutorCarMoney(); break;
            case TutorAction::FamilyMoney: Player::Instance()->TutorFamilyMoney(); break;
            case TutorAction::SlotBonus:
                if (SlotController::HasInstance()) SlotController::Instance()->PressAdTutor();
                break;
        }
    }
    needNext = true;
}

void TutorController::ClickButtonPart() { ClickNext(); }

void TutorController::ClickButtonBlackSide() {
    const Tutor* s = tutorBuffer;
    // The sides count as a tap only for a step that is transparent and has no other cover or hole;
    // otherwise the tap is dropped.
    if (s != nullptr && s->needTransparent && !s->needFullBlack && !s->needFull && !s->needPart) ClickNext();
}

void TutorController::ClickButtonFullBlack() {
    // A step with a hole moves on by its own control, so a tap on the cover is ignored.
    if (tutorBuffer != nullptr && !tutorBuffer->needPart) ClickNext();
}

void TutorController::ClickButtonFullTransparent() { ClickButtonFullBlack(); }

void TutorController::ClickButtonFull() { ClickButtonFullBlack(); }
