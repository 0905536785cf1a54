/*
 * Keeps one need and turns it into a picture, a category word and a text. Each Initiate overload
 * stores its need in the fields and calls Localizate, which chooses the category from those fields
 * and passes three strings to Show. A language change runs Localizate again from the same fields.
 * The met or unmet mark is independent: SetComplete switches it without touching the text.
 */
#include "screen/RequirementForm.h"

#include "core/F.h"
#include "economy/Item.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"

void RequirementForm::OnEnable() {
    KeepWhileEnabled(
        LocalizationController::LanguageChanged.Connect(this, [this] { Localizate(); }));
}

void RequirementForm::Initiate(const Item* needed) {
    item = needed;
    Localizate();
}

void RequirementForm::Initiate(const Study* needed) {
    study = needed;
    Localizate();
}

void RequirementForm::Initiate(const Work* needed, int exp) {
    work = needed;
    value = exp;
    Localizate();
}

void RequirementForm::Initiate(Stat needed, int amount) {
    stat = needed;
    value = amount;
    Localizate();
}

void RequirementForm::Localizate() {
    // The first non-null pointer wins, in the order item, work, study. The stat is the fallback
    // because its field has no empty value.
    if (item != nullptr) {
        // The type indexes both tables unchecked, so it must stay below their size of 8.
        const auto type = static_cast<std::size_t>(item->itemType);
        Show(categoryKeys[type], CategorySprites[type],
             LocalizationController::GetText(item->nameKey()));
    } else if (work != nullptr) {
        // The months read as the work rows write them: "6 mo.".
        Show(work->nameKey(), WorkSprite,
             std::to_string(value) + " " + LocalizationController::GetText("month"));
    } else if (study != nullptr) {
        Show("Study", StudySprite, LocalizationController::GetText(study->nameKey()));
    } else {
        const auto index = static_cast<std::size_t>(stat);
        Show(statKeys[index], StatSprites[index], F::GetString(value));
    }
}

void RequirementForm::Show(const std::string& categoryKey, const std::string& sprite,
                           const std::string& text) {
    if (LocalizatedText* category = CategoryText.Get()) category->SetText(categoryKey);
    if (platform::Image* picture = CategoryImage.Get()) picture->sprite = sprite;
    if (platform::Text* label = RequirementText.Get()) label->text = text;
}

void RequirementForm::SetComplete(bool complete) {
    complete_ = complete;
    SetShown(PlusGO, complete);
    SetShown(MinusGO, !complete);
}

std::string RequirementForm::LineText() const {
    std::string line;
    if (LocalizatedText* category = CategoryText.Get()) {
        if (const platform::Text* label = category->Label()) line = label->text;
    }
    // The word is read back from its label, as displayed. "Study" and "Law" give "Study: Law";
    // with no category label the line is ": Law".
    if (const platform::Text* label = RequirementText.Get()) line += ": " + label->text;
    return line;
}
