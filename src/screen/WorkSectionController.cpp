/*
 * Shows or hides the parts of one section from a single state value, then has the layout
 * recomputed. SetState decides every part's visibility, while the two description setters fill a
 * label and show its group whatever the state is. A later SetState therefore has the last word on
 * whether those groups stay visible. isFirst is read inside SetState, so it must be set before
 * that call.
 */
#include "screen/WorkSectionController.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "ui/CustomLayoutGroup.h"

using platform::GameObject;
using State = WorkSectionController::WorkSectionState;

namespace {

void ShowText(const platform::Weak<GameObject>& group, const platform::Weak<platform::Text>& label,
              const std::string& text) {
    SetShown(group, true);
    if (platform::Text* l = label.Get()) l->text = text;
}

}  // namespace

void WorkSectionController::SetState(WorkSectionState state) {
    // A new section to look at starts from the top of the tab.
    if (state != State::CurrentAdditional && state != oldState) {
        if (GameObject* content = Parent.Get()) content->Transform().anchoredPosition.y = 0;
    }
    // Stored before the early return, so leaving Old later counts as a change.
    oldState = state;
    if (state == State::Old) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // Next is both closed and showing its works; Future and Unknown show only the map, or nothing
    // in the first section.
    const bool current = state == State::Current || state == State::CurrentAdditional;
    const bool closed = state == State::Next || state == State::Future || state == State::Unknown;
    SetShown(mapPartGO, closed && !isFirst);
    SetShown(textGO, current);
    SetShown(textAdditionGO, state == State::CurrentAdditional);
    SetShown(worksGO, current || state == State::Next);
    // Comes last because the layout must see which parts are now shown.
    if (CustomLayoutGroup* group = layout.Get()) group->SetNow();
}

void WorkSectionController::SetDescription(const std::string& text) {
    ShowText(textGO, Description, text);
}

void WorkSectionController::SetDescriptionAddition(const std::string& text) {
    ShowText(textAdditionGO, DescriptionAddition, text);
}
