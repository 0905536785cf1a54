#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace platform {

class Scene;

// A node of a scene: a name, an active flag, a rectangle, components and
// children. Parents own their children; a scene owns its roots.
class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* CreateChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its scene).
    void SetParent(GameObject* parent);
    int SiblingIndex() const;
    void SetAsLastSibling();

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsPendingDestroy() const { return pendingDestroy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // "a/b/c" below this object.
    GameObject* Find(std::string_view path) const;
    // The names from the root down, joined with "/".
    std::string Path() const;

private:
    friend class Scene;
    friend class SceneLoop;

    void AttachComponent(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkPendingDestroy();
    void RunDestroyRecursive();
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child);
    bool ParentActive() const;

    std::string name_;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool destroyHooksRun_ = false;
};

// Schedules the destruction of an object (and its subtree) or of one
// component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

// Shows or hides an object held weakly; nothing when it is gone.
void SetShown(const Weak<GameObject>& object, bool shown);
// Whether an object held weakly is there and active itself.
bool IsShown(const Weak<GameObject>& object);

}  // namespace platform
