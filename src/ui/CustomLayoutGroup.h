#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

// Stacks the active children of its rectangle along one axis and sizes the
// rectangle to fit them, only when asked: panels call SetNow after showing or
// hiding rows or changing texts, so nothing is laid out every frame.
class CustomLayoutGroup : public platform::Component {
public:
    enum class CustomLayoutType { Vertical = 0, Horizontal = 1 };
    // The edge the stack starts from: the top (or the right) edge by default.
    enum class AnchorType { Bot_or_Left = -1, Top_or_Right = 1 };

    struct CustomLayoutGroupChildData {
        platform::Weak<platform::GameObject> child;
        platform::Weak<platform::Text> text;
        platform::Weak<CustomLayoutGroup> group;
    };

    float spacing = 0;
    CustomLayoutType customLayoutType = CustomLayoutType::Vertical;
    AnchorType anchorType = AnchorType::Top_or_Right;
    float offset1 = 0;
    float offset2 = 0;
    float minSize = 0;
    bool needReinitiateEachTime = false;
    bool needSetOnEnable = false;
    bool needCheckChildsGroup = true;
    bool needCheckChildsPrefferTextes = true;
    std::vector<platform::Weak<platform::GameObject>> ignoreObjects;
    std::vector<platform::Weak<platform::Text>> ignoreFitText;

    std::vector<CustomLayoutGroupChildData> data;

    void Initiate();
    void SetNow();

    // The size of a rectangle along an axis as set now, before any layout
    // pass has resolved it.
    static float AxisSize(const platform::RectTransform& rect, bool vertical);
    static void SetAxisSize(platform::RectTransform& rect, bool vertical, float size);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool IsVertical() const { return customLayoutType == CustomLayoutType::Vertical; }
    bool Ignored(const platform::GameObject* child) const;
    bool FitIgnored(const platform::Text* text) const;
    static bool IsActive(const CustomLayoutGroupChildData& entry);
    void FitTexts();
    float StackLength() const;
    void PlaceChildren();
};
