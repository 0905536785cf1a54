#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class CustomLayoutGroup;

// One career section of the work tab: hidden once the player is past it,
// its works and the description of the work held while it is the current
// one, a closed map of what is ahead otherwise.
class WorkSectionController : public platform::Component {
public:
    enum class WorkSectionState {
        Unknown = -2,
        Old = -1,
        Current = 0,
        CurrentAdditional = 1,
        Next = 2,
        Future = 3,
    };

    WorkSectionState oldState = WorkSectionState::Unknown;
    // The first section has no step below it to wait for: never closed.
    bool isFirst = false;

    platform::Weak<platform::GameObject> mapPartGO;
    platform::Weak<platform::GameObject> worksGO;
    platform::Weak<platform::GameObject> textGO;
    platform::Weak<platform::Text> Description;
    platform::Weak<platform::GameObject> textAdditionGO;
    platform::Weak<platform::Text> DescriptionAddition;
    // The scrolled content of the work tab.
    platform::Weak<platform::GameObject> Parent;
    platform::Weak<CustomLayoutGroup> layout;

    void SetState(WorkSectionState state);
    void SetDescription(const std::string& text);
    void SetDescriptionAddition(const std::string& text);
};
