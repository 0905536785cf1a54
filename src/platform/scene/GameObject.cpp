/*
 * Maintains the tree of objects: parents own children, objects own components, and the scene owns
 * the roots. Changes of parent or active flag lead to UpdateActiveInHierarchy, which compares the
 * new effective state with the stored one and runs component hooks only on a change. Loops that
 * run hooks go by index, since a hook may add components or children and reallocate the vector.
 * Destruction is handed to SceneLoop.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoop.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first so that their weak handles are cleared before ours.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = child.get();
    AdoptChild(std::move(child));
    return raw;
}

bool GameObject::ParentActive() const { return parent_ == nullptr || parent_->activeInHierarchy_; }

// Parent, scene and list entry are set before the update, so hooks run there see the final place
// in the tree. A child moving between two active parents runs no hooks.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->SetSceneRecursive(scene_);
    GameObject* raw = child.get();
    children_.push_back(std::move(child));
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Ownership passes to the caller; the result is null when neither a parent nor a scene held the
// object.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::unique_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) {
            self = std::move(*it);
            siblings.erase(it);
        }
    } else if (scene_ != nullptr) {
        self = scene_->DetachRoot(this);
    }
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* targetScene = parent ? parent->scene_ : scene_;
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    if (parent != nullptr) {
        parent->AdoptChild(std::move(self));
    } else if (targetScene != nullptr) {
        targetScene->AdoptRoot(std::move(self));
    }
}

int GameObject::SiblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->Roots() : nullptr);
    if (list == nullptr) return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetAsLastSibling() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Moving B in A, B, C, D gives A, C, D, B; the others keep their order.
    std::rotate(it, it + 1, siblings.end());
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool active) {
    // Kept even under an inactive parent, and takes effect once the parent becomes active.
    activeSelf_ = active;
    UpdateActiveInHierarchy(ParentActive());
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // No change here means none below either, as children depend only on this state and their own
    // flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // While the scene is being built only the flags are set; Awake and OnEnable are held back.
    bool hooks = scene_ == nullptr || !scene_->IsBuilding();
    if (now && hooks) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->RunAwake();
            components_[i]->RunEnable();
        }
    } else if (!now) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->RunDisable();
            components_[i]->StopAllRoutines();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Passes the member, not `now`, so a hook that has just deactivated this object is
        // respected.
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(this);
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && (scene_ == nullptr || !scene_->IsBuilding())) {
        raw->RunAwake();
        raw->RunEnable();
    }
}

// Marks the whole subtree, so a later Destroy on a child object is ignored.
void GameObject::MarkPendingDestroy() {
    pendingDestroy_ = true;
    for (auto& child : children_) child->MarkPendingDestroy();
}

void GameObject::RunDestroyRecursive() {
    if (destroyHooksRun_) return;
    destroyHooksRun_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyRecursive();
}

// Find("a/b") takes the first child named a, then its first child named b. An empty path returns
// this object, a missing step null. Inactive objects are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

// Includes the root's name, while Find starts below its object: the path Root/A is found from Root
// as "A".
std::string GameObject::Path() const {
    if (parent_ == nullptr) return name_;
    return parent_->Path() + "/" + name_;
}

void Destroy(GameObject* object) {
    if (object == nullptr || object->IsPendingDestroy()) return;
    SceneLoop::ScheduleDestroy(object);
}

void Destroy(Component* component) {
    if (component == nullptr) return;
    SceneLoop::ScheduleDestroy(component);
}

void SetShown(const Weak<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const Weak<GameObject>& object) {
    const GameObject* o = object.Get();
    // Reports the object's own flag, so it stays true under a hidden parent.
    return o != nullptr && o->ActiveSelf();
}

}  // namespace platform
