/*
 * Turns the words of a tap into the widget that would take it, or into a reason why none does.
 * Find lays the UI out, picks a candidate by path or by visible words, and then hit-tests the
 * candidate's centre, so both kinds of target pass the same last checks.
 */
#include "platform/app/TapTarget.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UiSystem.h"
#include "platform/widgets/WidgetLabel.h"

namespace platform {

GameObject* TapTarget::ByPath(const std::string& path) {
    // With the same path in several scenes, the first loaded scene that has it wins.
    for (Scene* scene : SceneManager::LoadedScenes()) {
        if (GameObject* found = scene->Find(path)) return found;
    }
    return nullptr;
}

Selectable* TapTarget::Find(const std::string& target, std::string& error) {
    UiSystem::Layout();
    Selectable* found = nullptr;
    if (!target.empty() && target[0] == '#') {
        GameObject* object = ByPath(target.substr(1));
        found = object ? UiSystem::FindAbove<Selectable>(object) : nullptr;
        if (found != nullptr && !found->gameObject().ActiveInHierarchy()) found = nullptr;
        if (found == nullptr) error = "no element at " + target;
    } else {
        // The topmost match wins: the last one in drawing order.
        UiSystem::VisitVisible([&](GameObject& object, const Rect&) {
            for (const auto& component : object.Components()) {
                auto* s = dynamic_cast<Selectable*>(component.get());
                if (s == nullptr || !s->IsInteractable()) continue;
                if (object.Name() == target || WidgetLabel::Of(*s) == target) found = s;
            }
        });
        if (found == nullptr) error = "nothing to tap shows \"" + target + "\"";
    }
    if (found == nullptr) return nullptr;
    // Only a "#path" target can fail here: the search by words has already skipped what is not
    // interactable.
    if (!found->IsInteractable()) {
        error = found->gameObject().Path() + " is not interactable";
        return nullptr;
    }
    // Only the centre counts: an element covered just at its edges can still be tapped.
    Vec2 center = found->rectTransform().ScreenRect().Center();
    Selectable* under = UiSystem::HandlerOf(UiSystem::HitTest(center));
    if (under != found) {
        error = found->gameObject().Path() + " is covered by " +
                (under ? under->gameObject().Path() : std::string("something that takes no taps"));
        return nullptr;
    }
    return found;
}

}  // namespace platform
