/*
 * Paints one work's row from the live work and the player's state. Outside changes arrive through
 * relays shared by the enabled rows: an event marks parts of each listed row stale, and Refresh
 * later repaints just those parts. State changes come in through SetState, which stores the new
 * state first, because the requirement, slider and boost checks read it. Widgets are weak
 * references, so a row without some of them still works.
 */
#include "screen/WorkFormLittle.h"

#include <algorithm>
#include <vector>

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Choice.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/ArtController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormBig.h"
#include "screen/SliderCustom.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"

using platform::GameObject;

namespace {

void SetLabel(const platform::Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* l = label.Get()) l->text = text;
}

}  // namespace

// The enabled rows hear the screen's events through one subscription per
// event for all of them, not one each: a month moves the money eleven times,
// and every raise copies its list of subscriptions.
std::vector<WorkFormLittle*>& WorkFormLittle::Listening() {
    static std::vector<WorkFormLittle*> rows;
    return rows;
}

std::vector<platform::Connection>& WorkFormLittle::Relays() {
    static std::vector<platform::Connection> relays;
    return relays;
}

void WorkFormLittle::ConnectRelays() {
    for (platform::EventSource<>* event :
         platform::EventSources<>{&EventManager::HealthChanged, &EventManager::MoodChanged, &EventManager::MoneyChanged,
          &EventManager::ClothChanged, &EventManager::CarChanged, &EventManager::HomeChanged,
          &EventManager::FoodChanged, &EventManager::FamilyChanged, &EventManager::MonthChanged}) {
        // The connection has no owning row and is held in Relays, so it outlasts the row whose
        // enabling made it.
        Relays().push_back(event->Connect(nullptr, [] { MarkListening(RequirementPart); }));
    }
    for (platform::EventSource<>* event :
         platform::EventSources<>{&EventManager::WorkChanged, &EventManager::WorkTimeStatusChanged}) {
        Relays().push_back(event->Connect(nullptr, [] { MarkListening(BuffedPart); }));
    }
}

// Every row is marked before any refreshes, so no refresh runs while the
// list is walked.
void WorkFormLittle::MarkListening(unsigned parts) {
    ScreenRefresh::Batch batch;
    for (WorkFormLittle* row : Listening()) row->stale_.Mark(parts);
}

void WorkFormLittle::OnEnable() {
    if (work == nullptr) {
        // Leaves before joining the list, so the relays never reach a row that has no work to
        // read.
        SetEnabled(false);
        return;
    }
    // Must come before the row is added: an empty list is the sign that no relays are connected
    // yet.
    if (Listening().empty()) ConnectRelays();
    Listening().push_back(this);
    // A disabled row hears no events, so it catches up here on what changed meanwhile.
    CheckRequirement();
    CheckBuffed();
}

void WorkFormLittle::OnDisable() {
    std::erase(Listening(), this);
    // The last row to leave drops the relays, so the next first row connects them once again and
    // not twice.
    if (Listening().empty()) Relays().clear();
}

void WorkFormLittle::Start() {
    if (LocalizatedText* name = Name.Get()) name->SetText(work->nameKey(), LocalizeType::Items);
}

void WorkFormLittle::UpdateState() {
    SetState(Choice::Of(*work).state);
}

void WorkFormLittle::SetState(FormState state) {
    if (state == currentFormState) return;
    currentFormState = state;
    const bool future = state == FormState::Future;
    // Both offer marks follow the same flag here; for a future work CheckRequirement, run through
    // CheckButton below, then leaves just one of them shown.
    SetShown(UnavailableGO, future);
    SetShown(AvailableGO, future);
    SetShown(ActiveGO, state == FormState::Active);
    SetShown(PastGO, state == FormState::Past);
    CheckButton();
    SetSlider();
}

void WorkFormLittle::CheckButton() { Refresh(RequirementPart | SliderPart | BuffedPart); }

void WorkFormLittle::MarkButtonStale() { stale_.Mark(RequirementPart | SliderPart | BuffedPart); }

// Parts are bits that combine: 5 is 1 + 4, so it runs the requirement and boost checks and leaves
// the slider alone.
void WorkFormLittle::Refresh(unsigned parts) {
    if ((parts & RequirementPart) != 0) CheckRequirement();
    if ((parts & SliderPart) != 0) SetSlider();
    if ((parts & BuffedPart) != 0) CheckBuffed();
}

void WorkFormLittle::CheckRequirement() {
    // In any other state SetState has hidden both marks, and going on would bring one back.
    if (currentFormState != FormState::Future) return;
    const bool available = Choice::Of(*work).offered;
    SetShown(UnavailableGO, !available);
    SetShown(AvailableGO, available);
}

// At work time one held work takes the boost: a side work if there is one, otherwise the main
// work.
bool WorkFormLittle::IsBuffed() const {
    return currentFormState == FormState::Active && Player::IsWorkTime() &&
           (work->isAdditional || ItemsController::CurrentWorkAdditional() == nullptr);
}

std::string WorkFormLittle::WorkSprite() const {
    return work->sprite.empty() ? DefaultSprite : work->sprite;
}

void WorkFormLittle::CheckBuffed() {
    const bool buffed = IsBuffed();
    const BuffLook look{buffed, work->salary};
    // Nothing has been shown at first, so the first check always paints. The salary is part of the
    // look, so a raise repaints even when the boost stays the same.
    if (shownLook_ == look) return;
    shownLook_ = look;
    if (SliderCustom* bar = sliderCustom.Get()) {
        bar->sliderType = buffed ? SliderCustom::SliderType::Coffee : SliderCustom::SliderType::Active;
    }
    if (platform::Text* salary = Salary.Get()) {
        // The figure stays the plain salary; the doubling is told by the prefix alone.
        salary->text = (buffed ? "2x" : "") + F::GetString(work->salary);
        salary->color = buffed ? ColorBuffed : ColorNormal;
    }
    if (platform::Image* icon = Icon.Get()) {
        icon->sprite = buffed ? ArtController::Instance()->Cup : WorkSprite();
    }
}

float WorkFormLittle::ExperienceShare(const Work& work) {
    // A next work that asks for no experience leaves nothing to fill towards.
    if (work.nextWork != nullptr && work.nextWork->requirement.neededWorkExp > 0) {
        // Cast before dividing, since 6 months of 12 would give 0 in whole numbers instead of 0.5.
        // The share passes 1 when the months exceed the need.
        return static_cast<float>(work.exp) /
               static_cast<float>(work.nextWork->requirement.neededWorkExp);
    }
    // With nothing to fill towards, any experience gives a full bar.
    return work.exp > 0 ? 1.0f : MIN_ValueSlider;
}

void WorkFormLittle::SetSlider() {
    platform::Slider* bar = ExpSlider.Get();
    // Negative experience hides the bar and leaves the labels and stripes as they were.
    if (work->exp < 0) {
        if (bar != nullptr) bar->gameObject().SetActive(false);
        return;
    }
    if (bar != nullptr) bar->gameObject().SetActive(true);
    if (SliderCustom* stripes = sliderCustom.Get()) {
        stripes->SetEnabled(currentFormState == FormState::Active);
    }
    const std::string months = std::to_string(std::max(work->exp, 0)) + " " +
                               LocalizationController::GetText("month", LocalizeType::Common);
    SetLabel(ExpText, months);
    SetLabel(ExpText2, months);
    // One month of 12 is about 0.08 and is raised to 0.15.
    if (bar != nullptr) bar->SetValue(std::max(ExperienceShare(*work), MIN_ValueSlider));
}

void WorkFormLittle::ClickForm() { ItemFormBig::Instance()->Show(this); }
