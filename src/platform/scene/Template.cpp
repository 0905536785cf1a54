/*
 * Adds a named child to the parent and lets the builder, if set, fill it.
 */
#include "platform/scene/Template.h"

#include "platform/scene/GameObject.h"

namespace platform {

GameObject* Template::Instantiate(GameObject& parent) const {
    GameObject* root = parent.CreateChild(name_);
    if (build_) build_(*root);
    return root;
}

}  // namespace platform
