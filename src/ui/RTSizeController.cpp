/*
 * Measures the shown rectangles of a set, adds them up or takes the largest, and writes the result
 * to the target's size. Init rebuilds the watched list and the remembered sizes, then Resize
 * applies them and calls Check on the parent's controller. Update calls Check, which runs Init
 * again only when the set or a measured size has changed, so an unchanged layout is measured but
 * not resized.
 */
#include "ui/RTSizeController.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;

// Shown below this object; the engine may wake a parent before it has
// marked its children active, so a descendant is judged by its own flags.
bool RTSizeController::IsShown(const GameObject& object) const {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o == &gameObject()) return true;
        if (!o->ActiveSelf()) return false;
    }
    // Reached when the object does not lie under this one, so the engine's own answer is used.
    return object.ActiveInHierarchy();
}

GameObject& RTSizeController::Target() const {
    GameObject* own = MyRT.Get();
    return own != nullptr ? *own : gameObject();
}

void RTSizeController::OnEnable() {
    GameObject* parent = gameObject().Parent();
    par = parent != nullptr ? parent->GetComponent<RTSizeController>() : nullptr;
    Init();
}

void RTSizeController::Update() {
    if (checkEveryUpdate) {
        Check();
        return;
    }
    seconds += static_cast<float>(GameTime::DeltaTime());
    if (seconds < secondsDelay) return;
    seconds = 0;
    Check();
}

// The width when the width is checked, otherwise the height.
float RTSizeController::MeasuredSize(const GameObject& object) const {
    return CustomLayoutGroup::AxisSize(object.Transform(), !needCheckWidth);
}

void RTSizeController::Init() {
    if (!ChecksAnAxis()) return;
    RT_All.clear();
    if (checkAllChild) {
        for (const auto& child : gameObject().Children()) RT_All.emplace_back(child.get());
    } else if (checkOnlyChilds || checkTheBiggestChild) {
        RT_All = ChildsRTToCheck;
    }
    RT_ToWatch.clear();
    sizes.clear();
    for (const auto& rect : RT_All) {
        // Hidden entries stay in RT_All but not in RT_ToWatch; that difference lets WatchedSet
        // notice when one is shown.
        if (rect.Get() == nullptr || !IsShown(*rect)) continue;
        RT_ToWatch.push_back(rect);
        sizes.push_back(MeasuredSize(*rect));
    }
    Resize();
}

void RTSizeController::Resize() {
    float a = 0;
    if (checkTheBiggestChild) {
        for (float size : sizes) a = std::max(a, size);
    } else if (checkAllChild || checkOnlyChilds) {
        for (float size : sizes) {
            // No gap goes before the first non-zero size: 100 and 50 with spacing 10 give 160.
            if (a != 0) a += spacing;
            a += size;
        }
    }
    if (a != 0) a += additionalLength;
    // The maximum is applied last and so wins over the minimum: 180 with minSize 200 and maxSize
    // 150 ends at 150.
    float b = std::max(a, minSize);
    if (maxSize > 0 && maxSize < b) b = maxSize;
    RectTransform& rect = Target().Transform();
    if (needCheckHeight) CustomLayoutGroup::SetAxisSize(rect, true, b);
    if (needCheckWidth) CustomLayoutGroup::SetAxisSize(rect, false, b);
    if (RTSizeController* parent = par.Get()) parent->Check();
}

bool RTSizeController::IsWatched(const GameObject* object) const {
    return std::any_of(RT_ToWatch.begin(), RT_ToWatch.end(),
                       [object](const Weak<GameObject>& w) { return w.Get() == object; });
}

RTSizeController::Watch RTSizeController::WatchedSet() const {
    // The count is compared first, so a child added or removed leads to a rebuild rather than to
    // Lost.
    if (checkAllChild && gameObject().Children().size() != RT_All.size()) return Watch::Changed;
    for (const auto& rect : RT_All) {
        const GameObject* object = rect.Get();
        if (object == nullptr) return Watch::Lost;
        if (IsShown(*object) != IsWatched(object)) return Watch::Changed;
    }
    return Watch::Same;
}

void RTSizeController::Check() {
    if (!IsActiveAndEnabled() || !ChecksAnAxis()) return;
    const Watch watch = WatchedSet();
    if (watch == Watch::Lost) return;
    if (watch == Watch::Changed) {
        Init();
        return;
    }
    // Init pushes to both vectors together, so index i names the same rectangle in each.
    for (std::size_t i = 0; i < RT_ToWatch.size() && i < sizes.size(); ++i) {
        const GameObject* object = RT_ToWatch[i].Get();
        if (object != nullptr && MeasuredSize(*object) != sizes[i]) {
            Init();
            return;
        }
    }
}
