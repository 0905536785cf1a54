/*
 * Lays out a stack on request from a cached list of children. SetNow settles the sizes of nested
 * groups and texts first, then sizes its own rectangle from their sum, and last places the
 * children. The cache holds weak handles and is filtered for active children on each pass, so
 * showing or hiding a child needs no rebuild, but adding one does.
 */
#include "ui/CustomLayoutGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"

using namespace platform;

float CustomLayoutGroup::AxisSize(const RectTransform& rect, bool vertical) {
    const float span = vertical ? rect.anchorMax.y - rect.anchorMin.y
                                : rect.anchorMax.x - rect.anchorMin.x;
    // A rectangle of fixed size along the axis carries it in sizeDelta; a
    // stretched one only knows it from the last layout pass.
    if (span == 0) return vertical ? rect.sizeDelta.y : rect.sizeDelta.x;
    return vertical ? rect.Size().y : rect.Size().x;
}

void CustomLayoutGroup::SetAxisSize(RectTransform& rect, bool vertical, float size) {
    // The flag is inverted because this call takes true for the horizontal axis.
    rect.SetSizeWithCurrentAnchors(!vertical, size);
}

void CustomLayoutGroup::Awake() { Initiate(); }

void CustomLayoutGroup::OnEnable() {
    if (needSetOnEnable) SetNow();
}

bool CustomLayoutGroup::Ignored(const GameObject* child) const {
    return std::any_of(ignoreObjects.begin(), ignoreObjects.end(),
                       [child](const Weak<GameObject>& o) { return o.Get() == child; });
}

bool CustomLayoutGroup::FitIgnored(const Text* text) const {
    return std::any_of(ignoreFitText.begin(), ignoreFitText.end(),
                       [text](const Weak<Text>& t) { return t.Get() == text; });
}

// Rebuilds the cache from the current children, in their order, which is also the stacking order.
void CustomLayoutGroup::Initiate() {
    data.clear();
    for (const auto& child : gameObject().Children()) {
        if (Ignored(child.get())) continue;
        CustomLayoutGroupChildData entry;
        entry.child = child.get();
        Text* text = child->GetComponent<Text>();
        // A text exempt from fitting still takes its place in the stack, at the size it already
        // has.
        if (text != nullptr && !FitIgnored(text)) entry.text = text;
        entry.group = child->GetComponent<CustomLayoutGroup>();
        data.push_back(entry);
    }
}

bool CustomLayoutGroup::IsActive(const CustomLayoutGroupChildData& entry) {
    const GameObject* child = entry.child.Get();
    // A child awaiting destruction may still be reachable here, so it is left out explicitly and
    // takes no room.
    return child != nullptr && child->ActiveSelf() && !child->IsPendingDestroy();
}

void CustomLayoutGroup::SetNow() {
    if (data.empty() || needReinitiateEachTime) Initiate();
    if (needCheckChildsGroup) {
        for (const auto& entry : data) {
            // Nested groups go first: their SetNow changes their own size, which StackLength reads
            // below.
            if (IsActive(entry) && entry.group.Get() != nullptr) entry.group->SetNow();
        }
    }
    if (needCheckChildsPrefferTextes) FitTexts();
    // With no active children the sum is 0 and minSize alone decides. Room added by minSize falls
    // at the far end, as placing starts from offset1.
    SetAxisSize(rectTransform(), IsVertical(), std::max(StackLength(), minSize));
    PlaceChildren();
}

void CustomLayoutGroup::FitTexts() {
    for (const auto& entry : data) {
        Text* text = entry.text.Get();
        if (!IsActive(entry) || text == nullptr) continue;
        const float preferred = IsVertical() ? text->PreferredHeight() : text->PreferredWidth();
        SetAxisSize(entry.child->Transform(), IsVertical(), preferred);
    }
}

// Children of 40 and 60 with spacing 10 and both offsets 5 give 40 + 10 + 60 + 10 = 120.
float CustomLayoutGroup::StackLength() const {
    float sum = 0;
    for (const auto& entry : data) {
        if (!IsActive(entry)) continue;
        if (sum > 0) sum += spacing;
        sum += AxisSize(entry.child->Transform(), IsVertical());
    }
    if (sum > 0) sum += offset1 + offset2;
    return sum;
}

// Rectangles grow right and down; each child hangs from the start edge, so
// its pivot is measured from that edge and the position points away from it.
void CustomLayoutGroup::PlaceChildren() {
    const bool vertical = IsVertical();
    // True for a vertical stack from the top and a horizontal one from the left, where positions
    // grow positive; bottom and right starts count negative.
    const bool fromTopOrLeft = vertical == (anchorType == AnchorType::Top_or_Right);
    const float direction = fromTopOrLeft ? 1.0f : -1.0f;
    float cursor = offset1;
    for (const auto& entry : data) {
        if (!IsActive(entry)) continue;
        RectTransform& rect = entry.child->Transform();
        const float size = AxisSize(rect, vertical);
        const float pivot = vertical ? rect.pivot.y : rect.pivot.x;
        const float fromStart = fromTopOrLeft ? pivot : 1 - pivot;
        // With offset1 5, spacing 10 and centred pivots, children of 40 and 60 land at 25 and 85
        // from the top, or -25 and -85 from the bottom.
        const float position = direction * (cursor + fromStart * size);
        (vertical ? rect.anchoredPosition.y : rect.anchoredPosition.x) = position;
        cursor += size + spacing;
    }
}
