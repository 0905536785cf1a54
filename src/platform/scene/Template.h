#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

// A reusable subtree, as a scene editor's prefab: a builder that fills in
// one copy under a parent. Every Instantiate makes a fresh, independent copy.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    // The new copy's root, the last child of the parent.
    GameObject* Instantiate(GameObject& parent) const;

private:
    std::string name_;
    Builder build_;
};

}  // namespace platform
