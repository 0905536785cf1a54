#pragma once

#include <string>

namespace platform {

class GameObject;
class Selectable;

// What a person could tap by its words: the topmost shown, interactable
// element whose label or object name is TEXT, or the element at "#path".
// The headless driver and the scenario tests find their taps here alike.
class TapTarget {
public:
    // Null with the reason in `error` when nothing such is there to tap, or
    // when something else covers it.
    static Selectable* Find(const std::string& target, std::string& error);
    // The object at a path in any loaded scene, or null.
    static GameObject* ByPath(const std::string& path);
};

}  // namespace platform
