#pragma once

#include <functional>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Selectable.h"

namespace platform {

class Renderer;

// Resolves the rectangles of every canvas, draws them in order and finds what
// lies under a point. The screen size is in pixels.
class UiSystem {
public:
    // The portrait phone screen the game is laid out for.
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    static void Layout();
    static void Draw(Renderer& renderer);
    // Pixels per layout unit of the canvas an object is on, at the screen
    // size now (its own and its parents' scales left out).
    static float CanvasScale(const GameObject& object);

    // The topmost graphic that catches taps at the point, or null.
    static Graphic* HitTest(Vec2 point);
    // The element that handles the pointer for a graphic: the nearest
    // selectable on it or above it.
    static Selectable* HandlerOf(const Graphic* graphic);
    template <class T>
    static T* FindAbove(GameObject* object) {
        for (; object != nullptr; object = object->Parent()) {
            if (T* found = object->GetComponent<T>(); found != nullptr && found->enabled()) return found;
        }
        return nullptr;
    }

    // Visits every visible object in drawing order, with the clip in force.
    static void VisitVisible(const std::function<void(GameObject&, const Rect& clip)>& visit);

    // The canvases' root objects in drawing order.
    static std::vector<GameObject*> CanvasRoots();
};

}  // namespace platform
