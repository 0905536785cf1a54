/*
 * Walks the loaded scenes to start and update components, and carries out destroys that were put
 * off. ScheduleDestroy only queues weak handles, so objects stay valid for code still running;
 * RunDeferredDestroys later runs the hooks and frees them. Components go first, then whole
 * objects.
 */
#include "platform/scene/SceneLoop.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {

std::vector<Weak<GameObject>>& PendingObjects() {
    static std::vector<Weak<GameObject>> pending;
    return pending;
}

std::vector<Weak<Component>>& PendingComponents() {
    static std::vector<Weak<Component>> pending;
    return pending;
}

}  // namespace

void SceneLoop::UpdateRecursive(GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    // Indices, not iterators: an Update may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->live_ || c->destroyed_) continue;
        c->RunStart();
        // Checked again because Start may have switched the component off.
        if (c->live_) c->Update();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) UpdateRecursive(*object.children_[i]);
}

void SceneLoop::UpdateAll() {
    for (Scene* scene : SceneManager::LoadedScenes()) {
        const auto& roots = scene->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i) UpdateRecursive(*roots[i]);
    }
}

void SceneLoop::ScheduleDestroy(GameObject* object) {
    // The mark takes effect at once: UpdateRecursive skips the object and its subtree from here
    // on, although it is freed later.
    object->MarkPendingDestroy();
    PendingObjects().push_back(object);
}

void SceneLoop::ScheduleDestroy(Component* component) { PendingComponents().push_back(component); }

void SceneLoop::RunDeferredDestroys() {
    // The list is taken out before hooks run, so a component scheduled by a hook joins a fresh
    // list instead of changing the one being walked. It waits for the next call.
    auto components = std::move(PendingComponents());
    PendingComponents().clear();
    for (auto& weak : components) {
        Component* c = weak.Get();
        // Empty when the component has already died, as on the second entry of one scheduled
        // twice.
        if (c == nullptr) continue;
        c->RunDestroy();
        auto& list = c->owner_->components_;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [c](const auto& owned) { return owned.get() == c; }),
                   list.end());
    }
    auto objects = std::move(PendingObjects());
    PendingObjects().clear();
    // Two passes: every hook runs before any of these objects is freed, so a hook can still reach
    // the others. In the second pass a child that died with its parent reads as null and is
    // skipped.
    for (auto& weak : objects) {
        if (GameObject* object = weak.Get()) object->RunDestroyRecursive();
    }
    for (auto& weak : objects) {
        if (GameObject* object = weak.Get()) object->Detach();  // the owner dies here
    }
}

}  // namespace platform
