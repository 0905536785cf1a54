/*
 * Works on the loaded scenes' canvas roots in sorting order. Layout turns anchors into screen
 * rectangles from the root down, and Draw and HitTest then read those rectangles, so Layout has to
 * run first after a change of size or hierarchy. Both share VisitVisible, which walks parents
 * before children and narrows the clip at masks, so what is drawn last is also what is hit first.
 * The screen size is shared state for the whole process.
 */
#include "platform/widgets/UiSystem.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Mask.h"

namespace platform {
namespace {

int screenWidth = UiSystem::DefaultWidth;
int screenHeight = UiSystem::DefaultHeight;

// A child is resolved from its parent's finished size, origin, scale and rotation, so the parent
// must be resolved before this call. Inactive children are skipped with their whole subtree and
// keep their earlier rectangles.
void ResolveChildren(GameObject& parent) {
    const RectTransform& p = parent.Transform();
    Rect r = p.ScreenRect();
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        child->Transform().Resolve(p.Size(), {r.x, r.y}, p.ScreenScaleX(), p.ScreenScaleY(),
                                   p.ScreenRotation());
        ResolveChildren(*child);
    }
}

void Visit(GameObject& object, Rect clip,
           const std::function<void(GameObject&, const Rect&)>& visit) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    visit(object, clip);
    if (auto* mask = object.GetComponent<Mask>(); mask != nullptr && mask->enabled()) {
        clip = clip.Intersect(object.Transform().ScreenRect());
    }
    // The size is read again on each pass, so the index stays in range if a visit changes the
    // list.
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        Visit(*object.Children()[i], clip, visit);
    }
}

}  // namespace

void UiSystem::SetScreenSize(int width, int height) {
    // At least one pixel each way keeps later scale and size calculations away from zero.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

int UiSystem::ScreenWidth() { return screenWidth; }
int UiSystem::ScreenHeight() { return screenHeight; }

std::vector<GameObject*> UiSystem::CanvasRoots() {
    std::vector<std::pair<int, GameObject*>> found;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (!root->ActiveInHierarchy()) continue;
            if (auto* canvas = root->GetComponent<Canvas>()) found.emplace_back(canvas->sortingOrder, root.get());
        }
    }
    // A stable sort keeps canvases of equal order in scene and root order, so their stacking does
    // not change between frames.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<GameObject*> roots;
    for (auto& entry : found) roots.push_back(entry.second);
    return roots;
}

float UiSystem::CanvasScale(const GameObject& object) {
    const GameObject* root = &object;
    while (root->Parent() != nullptr) root = root->Parent();
    const auto* scaler = root->GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) : 1;
    // Callers divide by this scale, so zero or a negative result falls back to 1.
    return scale > 0 ? scale : 1;
}

void UiSystem::Layout() {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    for (GameObject* root : CanvasRoots()) {
        auto* scaler = root->GetComponent<CanvasScaler>();
        float scale = scaler ? scaler->ScaleFactor(w, h) : 1;
        RectTransform& t = root->Transform();
        t.Stretch();
        // The root covers the screen in layout units: 540 pixels at a scale of 0.5 make it 1080
        // units wide.
        t.Resolve({w / scale, h / scale}, {0, 0}, scale, scale, 0);
        ResolveChildren(*root);
    }
}

void UiSystem::VisitVisible(const std::function<void(GameObject&, const Rect& clip)>& visit) {
    const Rect screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (GameObject* root : CanvasRoots()) Visit(*root, screen, visit);
}

void UiSystem::Draw(Renderer& renderer) {
    // Clips are pushed per element: a mask's clip covers only its children.
    VisitVisible([&renderer](GameObject& object, const Rect& clip) {
        bool pushed = false;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->enabled()) continue;
            // The clip is pushed once, at the first enabled graphic, and popped once below, so
            // objects without graphics cost no clip change.
            if (!pushed) {
                renderer.PushClip(clip);
                pushed = true;
            }
            graphic->Draw(renderer);
        }
        if (pushed) renderer.PopClip();
    });
}

Graphic* UiSystem::HitTest(Vec2 point) {
    Graphic* top = nullptr;
    VisitVisible([&top, point](GameObject& object, const Rect& clip) {
        if (!clip.Contains(point)) return;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->enabled() || !graphic->raycastTarget) continue;
            // Later visits are drawn on top, so each hit replaces the one before and the last one
            // wins.
            if (object.Transform().ScreenRect().Contains(point)) top = graphic;
        }
    });
    return top;
}

Selectable* UiSystem::HandlerOf(const Graphic* graphic) {
    return graphic ? FindAbove<Selectable>(&graphic->gameObject()) : nullptr;
}

}  // namespace platform
