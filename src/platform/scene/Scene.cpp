/*
 * Owns the root objects of one scene and drives their waking and destruction. Roots enter through
 * AdoptRoot and leave through DetachRoot, which hands ownership to the caller. After a build,
 * FinishBuilding walks each active tree, parents before children.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Hooks run while the whole tree still exists; only then are the objects freed.
    RunDestroyHooks();
    roots_.clear();
}

GameObject* Scene::CreateRoot(std::string name) {
    auto root = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = root.get();
    AdoptRoot(std::move(root));
    return raw;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    root->SetSceneRecursive(this);
    GameObject* raw = root.get();
    roots_.push_back(std::move(root));
    // The object is already stored and knows its scene when its active state is worked out. A root
    // has no parent to hide it, hence true.
    raw->UpdateActiveInHierarchy(true);
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [root](const auto& r) { return r.get() == root; });
    // Null when the object is not a root here, for example a child.
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat: if the rest of the path fails under this root, the search goes on
        // with the next of that name.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::WakeRecursive(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // The size is read again each turn, so components added while waking are reached too. An
    // inactive object is skipped with its whole subtree.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        object.components_[i]->RunAwake();
        object.components_[i]->RunEnable();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) WakeRecursive(*object.children_[i]);
}

void Scene::FinishBuilding() {
    building_ = false;
    // A root may leave the scene as it wakes (made persistent): the next one
    // then takes its place and must not be skipped.
    for (std::size_t i = 0; i < roots_.size();) {
        GameObject* root = roots_[i].get();
        WakeRecursive(*root);
        if (i < roots_.size() && roots_[i].get() == root) ++i;
    }
}

void Scene::RunDestroyHooks() {
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroyRecursive();
}

}  // namespace platform
