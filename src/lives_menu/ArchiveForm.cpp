#include "lives_menu/ArchiveForm.h"

#include <algorithm>

#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "story/StoryChart.h"
#include "story/StoryStore.h"

using platform::GameObject;

namespace {

constexpr float MeasureWidth = 0.94f;

}  // namespace

void ArchiveForm::OnEnable() {
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] {
        if (IsActive() && saveForm) {
            Fill(*saveForm.Get());
            SetNow();
        }
    }));
}

void ArchiveForm::Show(SaveForm* card) {
    if (card == nullptr) return;
    StopRoutine(showRun);
    showRun = StartRoutine(ShowC(card));
}

bool ArchiveForm::IsActive() const { return fieldGO && fieldGO->ActiveSelf(); }

void ArchiveForm::ClickMenu() {
    StopRoutine(showRun);
    if (fieldGO) fieldGO->SetActive(false);
}

void ArchiveForm::ClickDelete() {
    if (SaveForm* card = saveForm.Get()) card->ClickDelete();
}

// Filled and laid out off screen, so the player never sees the rows jump.
platform::Routine ArchiveForm::ShowC(platform::Weak<SaveForm> card) {
    GameObject* field = fieldGO.Get();
    if (field == nullptr) co_return;
    const platform::Vec2 position = field->Transform().anchoredPosition;
    field->Transform().anchoredPosition = {OffScreenX, 0};
    co_await platform::NextFrame{};
    if (!card) co_return;
    saveForm = card;
    field->SetActive(true);
    Fill(*card.Get());
    co_await platform::NextFrame{};
    SetNow();
    if (platform::ScrollRect* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
    co_await platform::NextFrame{};
    field->Transform().anchoredPosition = position;
    OnShown();
}

void ArchiveForm::Fill(const SaveForm& card) {
    if (platform::Text* name = nameText.Get()) name->text = card.playerName;
    if (platform::Text* biography = biographyText.Get()) {
        // A career with no sentence of its own leaves only its space.
        const std::string text = card.GetBiography();
        biography->text = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    }
    if (MenuReachedItemForm* row = moneyForm.Get()) row->ShowMoney(card.money);
    const struct {
        const platform::Weak<MenuReachedItemForm>& form;
        ItemType type;
        int index;
    } rows[] = {
        {clothForm, ItemType::Cloth, card.CurrentClothIndex},
        {carForm, ItemType::Car, card.CurrentCarIndex},
        {homeForm, ItemType::Home, card.CurrentHomeIndex},
        {foodForm, ItemType::Food, card.CurrentFoodIndex},
        {familyForm, ItemType::Family, card.CurrentFamilyIndex},
    };
    for (const auto& row : rows) {
        if (MenuReachedItemForm* form = row.form.Get()) form->Show(row.type, row.index);
    }
    if (StoryChart* chart = storyChart.Get()) chart->Show(StoryStore::Load(card.saveIndex), card.isRevivalable);
    FillExtra(card);
}

// Stacks the active children of the content top down; a label takes the
// height its text needs at the content's width.
void ArchiveForm::SetNow() {
    GameObject* content = contentRT.Get();
    if (content == nullptr) return;
    const float width = content->Transform().Size().x;
    float y = 0;
    for (const auto& child : content->Children()) {
        if (!child->ActiveSelf()) continue;
        platform::RectTransform& rect = child->Transform();
        rect.SetAnchored({0, 0}, {0, y}, {width, rect.sizeDelta.y}, {0, 0});
        if (auto* label = child->GetComponent<platform::Text>()) {
            // Measured a little narrower: the glyphs of the small on-screen
            // font run wider than the layout's, and a cut last line is worse
            // than a gap.
            rect.SetAnchored({0, 0}, {0, y}, {width * MeasureWidth, rect.sizeDelta.y}, {0, 0});
            rect.SetAnchored({0, 0}, {0, y}, {width, label->PreferredHeight()}, {0, 0});
        }
        y += rect.sizeDelta.y + RowSpacing;
    }
    content->Transform().sizeDelta.y = y;
}
