/*
 * Fills a monthly balance sheet: what current items and running courses cost, what the jobs bring
 * in, and the signed sum. Opening starts a routine that fills the lines off-screen and brings the
 * content in one frame later; events while enabled only mark the tab stale. Each group of lines
 * shows or hides its own rows and returns a subtotal, which the result label adds up.
 */
#include "screen/FinancesTab.h"

#include <array>
#include <tuple>
#include <utility>

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/DebuffManager.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "ui/CustomLayoutGroup.h"

using platform::GameObject;

bool FinancesTab::isActive() const {
    const GameObject* field = FieldGO.Get();
    return field != nullptr && field->ActiveSelf();
}

void FinancesTab::OnEnable() {
    // The handlers mark and return, so no line is rewritten in the middle of the event that caused
    // the change.
    for (platform::EventSource<>* event : platform::EventSources<>{&EventManager::MonthChanged, &LocalizationController::LanguageChanged}) {
        KeepWhileEnabled(event->Connect(this, [this] { stale_.Mark(1); }));
    }
}

void FinancesTab::Show() {
    // An opening still waiting for its frame is dropped, so two runs never move the same content.
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowC());
}

// Filled while still off-screen, it slides in on the next frame.
platform::Routine FinancesTab::ShowC() {
    // Moved away before the field is activated; otherwise the previous figures could appear in
    // place for a frame.
    MoveContent(HiddenX);
    if (GameObject* field = FieldGO.Get()) field->SetActive(true);
    InitiateFinances();
    co_await platform::NextFrame{};
    MoveContent(0);
}

void FinancesTab::Close() {
    // Stopped first, because a routine still waiting would set the content back to 0 after the tab
    // had closed.
    StopRoutine(showing_);
    if (GameObject* field = FieldGO.Get()) field->SetActive(false);
    MoveContent(HiddenX);
}

void FinancesTab::MoveContent(float x) const {
    if (GameObject* content = ContentRT.Get()) content->Transform().anchoredPosition.x = x;
}

void FinancesTab::ShowLine(const Line& line, const std::string& nameKey,
                           const std::string& value) {
    if (GameObject* group = line.group.Get()) group->SetActive(true);
    if (platform::Text* name = line.name.Get()) {
        name->text = LocalizationController::GetText(nameKey, LocalizeType::Items);
    }
    if (platform::Text* label = line.value.Get()) label->text = value;
}

void FinancesTab::HideLine(const Line& line) {
    if (GameObject* group = line.group.Get()) group->SetActive(false);
}

void FinancesTab::InitiateFinances() {
    // Costs come back negative and pay positive, so a plain sum is the balance: -300 for items,
    // -50 for courses and +500 for work give 150, shown with a plus. The calls touch separate
    // lines, so their order doesn't matter.
    const std::int64_t total = ShowItems() + ShowStudies() + ShowWorks();
    if (platform::Text* result = ResultValueText.Get()) {
        // Zero gets no sign, and the sign of a negative total is left to F::GetString.
        result->text = (total > 0 ? "+" : "") + F::GetString(total);
    }
    // Laid out last, once every line has been shown or hidden.
    if (CustomLayoutGroup* group = layout.Get()) group->SetNow();
}

// The catalogue's monthly cost of each current item, premium ones included.
std::int64_t FinancesTab::ShowItems() {
    const std::array<std::pair<ItemType, Line>, 7> lines{{
        {ItemType::Cloth, {ClothGO, ClothText, ClothValueText}},
        {ItemType::Car, {CarGO, CarText, CarValueText}},
        {ItemType::Home, {HomeGO, HomeText, HomeValueText}},
        {ItemType::Food, {FoodGO, FoodText, FoodValueText}},
        {ItemType::Family, {FamilyGO, FamilyText, FamilyValueText}},
        {ItemType::Cat, {CatGO, CatNameText, CatValueText}},
        {ItemType::Dog, {DogGO, DogNameText, DogValueText}},
    }};
    std::int64_t total = 0;
    for (const auto& [type, line] : lines) {
        const Item* item = ItemsController::GetCurrentItemByType(type);
        if (item == nullptr) {
            HideLine(line);
            continue;
        }
        ShowLine(line, item->nameKey(), "-" + F::GetString(item->costMonth));
        total -= item->costMonth;
    }
    return total;
}

// Only courses still under way are charged.
std::int64_t FinancesTab::ShowStudies() {
    const std::array<std::pair<Study*, Line>, 2> lines{{
        {ItemsController::CurrentStudy1(), {Study1GO, Study1Text, Study1ValueText}},
        {ItemsController::CurrentStudy2(), {Study2GO, Study2Text, Study2ValueText}},
    }};
    std::int64_t total = 0;
    for (const auto& [study, line] : lines) {
        if (study == nullptr || study->IsComplited()) {
            HideLine(line);
            continue;
        }
        ShowLine(line, study->nameKey(), "-" + F::GetString(study->costMonth));
        total -= study->costMonth;
    }
    return total;
}

// The month tick's doubling: the main salary only while no side work shares the day.
std::int64_t FinancesTab::ShowWorks() {
    // Inside work time a lone main job is doubled; with a side job, only the side job is. Salaries
    // of 1000 and 400 then give 1000 + 800 = 1800, while the main job alone gives 2000.
    const bool workTime = Player::IsWorkTime();
    Work* additional = ItemsController::CurrentWorkAdditional();
    const std::array<std::tuple<Work*, bool, Line>, 2> lines{{
        {ItemsController::CurrentWork(), workTime && additional == nullptr,
         {WorkGO, WorkText, WorkValueText}},
        {additional, workTime, {WorkAdditionalGO, WorkAdditionalText, WorkAdditionalValueText}},
    }};
    const platform::Color buffed = DebuffManager::Instance()->ColorBaffed;
    std::int64_t total = 0;
    for (const auto& [work, doubled, line] : lines) {
        if (work == nullptr) {
            HideLine(line);
            continue;
        }
        // Widened before the multiplication, so the doubling is done in 64 bits.
        const std::int64_t pay = static_cast<std::int64_t>(work->salary) * (doubled ? 2 : 1);
        ShowLine(line, work->nameKey(), "+" + F::GetString(pay));
        if (platform::Text* value = line.value.Get()) {
            // White is set explicitly because the label is reused; without it the tint of an
            // earlier doubled month would remain.
            value->color = doubled ? buffed : platform::Color::White();
        }
        total += pay;
    }
    return total;
}
