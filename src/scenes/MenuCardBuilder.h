#pragma once

#include <memory>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {
class GameObject;
}

// The life card of the lives menu as a template: the head, the name and
// age, the face of a running life (money, health, mood, play) or of a
// finished one (dates, epitaph), the pictures of what it owns, delete.
class MenuCardBuilder {
public:
    // `loading` is shown when the card's life is opened.
    static std::shared_ptr<const platform::Template> Template(
        platform::Weak<platform::GameObject> loading);

private:
    static void Build(platform::GameObject& root, platform::Weak<platform::GameObject> loading);
};
