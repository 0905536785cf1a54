#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

// One loaded scene: a name and its root objects, drawn in order.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    GameObject* CreateRoot(std::string name);
    // "Root/child/grandchild".
    GameObject* Find(std::string_view path) const;

    // While building, components get no lifecycle calls; FinishBuilding wakes
    // and enables them in tree order, as a loaded scene would.
    bool IsBuilding() const { return building_; }
    void BeginBuilding() { building_ = true; }
    void FinishBuilding();

    // Runs the destroy hooks of every object; the objects die with the scene.
    void RunDestroyHooks();

    template <class T>
    T* FindObjectOfType() const {
        std::vector<T*> found;
        for (const auto& root : roots_) root->GetComponentsInChildren<T>(found, false);
        for (T* candidate : found) {
            if (candidate->enabled()) return candidate;
        }
        return nullptr;
    }

private:
    friend class GameObject;
    friend class SceneManager;

    void AdoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    static void WakeRecursive(GameObject& object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool building_ = false;
};

}  // namespace platform
