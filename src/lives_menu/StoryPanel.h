#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {
class Text;
}
class SaveForm;
class StoryChart;

// The story of a life that goes on, opened from its card in the list of
// lives to continue: its name and its chart so far.
class StoryPanel : public platform::Component {
public:
    platform::Weak<platform::GameObject> fieldGO;
    platform::Weak<platform::Text> nameText;
    platform::Weak<StoryChart> chart;

    void Show(const SaveForm& card);
    bool IsActive() const;
    void ClickClose();
};
