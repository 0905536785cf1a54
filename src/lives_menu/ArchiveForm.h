#pragma once

#include "lives_menu/MenuReachedItemForm.h"
#include "lives_menu/SaveForm.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {
class ScrollRect;
class Text;
}  // namespace platform
class StoryChart;

// What the won and the lost card of a finished life share: the panel, the
// name, the epitaph and the rows of what the life reached. The component
// sits on an object that stays active, so its sequence runs while the panel
// is hidden.
class ArchiveForm : public platform::Component {
public:
    // Where the panel waits, off screen, while it is filled and laid out.
    static constexpr float OffScreenX = 10000;
    // Space between the rows of the scrolled content.
    static constexpr float RowSpacing = 24;

    platform::Weak<platform::GameObject> fieldGO;
    platform::Weak<platform::GameObject> contentRT;
    platform::Weak<platform::ScrollRect> scroll;
    platform::Weak<platform::Text> nameText;
    platform::Weak<platform::Text> biographyText;
    platform::Weak<MenuReachedItemForm> moneyForm;
    platform::Weak<MenuReachedItemForm> clothForm;
    platform::Weak<MenuReachedItemForm> carForm;
    platform::Weak<MenuReachedItemForm> homeForm;
    platform::Weak<MenuReachedItemForm> foodForm;
    platform::Weak<MenuReachedItemForm> familyForm;
    platform::Weak<SaveForm> saveForm;
    platform::Weak<StoryChart> storyChart;

    void Show(SaveForm* card);
    bool IsActive() const;
    void ClickMenu();
    void ClickDelete();

protected:
    void OnEnable() override;
    // The won card's applause, once the card is in place.
    virtual void OnShown() {}
    // What the lost card adds to the shared texts and rows.
    virtual void FillExtra(const SaveForm& /*card*/) {}

private:
    platform::Routine ShowC(platform::Weak<SaveForm> card);
    void Fill(const SaveForm& card);
    void SetNow();

    platform::RoutineHandle showRun;
};
