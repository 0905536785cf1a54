/*
 * Fills the panel from one save card and shows it; the field object's active flag is the whole
 * open state, so closing just hides it.
 */
#include "lives_menu/StoryPanel.h"

#include "lives_menu/SaveForm.h"
#include "platform/widgets/Text.h"
#include "story/StoryChart.h"
#include "story/StoryStore.h"

void StoryPanel::Show(const SaveForm& card) {
    if (platform::Text* name = nameText.Get()) name->text = card.playerName;
    platform::SetShown(fieldGO, true);
    if (StoryChart* shown = chart.Get()) shown->Show(StoryStore::Load(card.saveIndex), card.isRevivalable);
}

bool StoryPanel::IsActive() const { return fieldGO && fieldGO->ActiveSelf(); }

void StoryPanel::ClickClose() { platform::SetShown(fieldGO, false); }
