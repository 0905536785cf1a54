#include "platform/widgets/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Less than this much overlap (in layout units) is a touch, not an overlap.
constexpr float TouchUnits = 2;
// The share of the font's height above the capitals and below the baseline:
// a line may overhang its box by that much before letters are cut.
constexpr float Leading = 0.2f;

struct Element {
    GameObject* object = nullptr;
    Rect rect;  // what is drawn, in pixels, inside the clip
    float unit = 1;
};

float Round(float value) { return std::round(value * 10) / 10; }

Json Size(float w, float h, float unit) { return Json{{"w", Round(w / unit)}, {"h", Round(h / unit)}}; }

Json RectJson(const Rect& r, float unit) {
    return Json{{"x", Round(r.x / unit)}, {"y", Round(r.y / unit)}, {"w", Round(r.w / unit)},
                {"h", Round(r.h / unit)}};
}

bool Visible(const Graphic* graphic) {
    return graphic != nullptr && graphic->enabled() && graphic->DrawColor().a > 0;
}

bool HasVisibleGraphic(const GameObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
        return Visible(dynamic_cast<const Graphic*>(component.get()));
    });
}

// Draws a surface other things sit on: any visible graphic but a text.
bool HasVisiblePanel(const GameObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
        return dynamic_cast<const Text*>(component.get()) == nullptr &&
               Visible(dynamic_cast<const Graphic*>(component.get()));
    });
}

bool Holds(const Rect& outer, const Rect& inner, float slackY) {
    return inner.x >= outer.x - 1 && inner.Right() <= outer.Right() + 1 && inner.y >= outer.y - slackY &&
           inner.Bottom() <= outer.Bottom() + slackY;
}

// The panel a text sits on: its nearest ancestor that draws something big
// enough to hold the text's box (a value set beside its icon sits on the row).
const GameObject* Backdrop(const GameObject& object) {
    const Rect box = object.Transform().ScreenRect();
    for (const GameObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
        const Rect rect = up->Transform().ScreenRect();
        if (HasVisibleGraphic(*up) && rect.w >= box.w && rect.h >= box.h) return up;
    }
    return nullptr;
}

// The panel an element is drawn on, or is: a button's own picture counts.
const GameObject* PanelOf(const GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (HasVisiblePanel(*object)) return object;
    }
    return nullptr;
}

bool IsSelfOrAncestor(const GameObject* maybe, const GameObject* of) {
    for (; of != nullptr; of = of->Parent()) {
        if (of == maybe) return true;
    }
    return false;
}

// The child of the root an object is drawn in: the screen, the messages, ...
const GameObject* LayerOf(const GameObject* object) {
    while (object->Parent() != nullptr && object->Parent()->Parent() != nullptr) object = object->Parent();
    return object;
}

class Checker {
public:
    void Visit(GameObject& object, const Rect& clip) {
        for (const auto& component : object.Components()) {
            if (auto* text = dynamic_cast<Text*>(component.get())) {
                CheckText(object, *text, clip);
            } else if (auto* selectable = dynamic_cast<Selectable*>(component.get())) {
                AddButton(object, *selectable, clip);
            }
        }
    }

    Json Finish() {
        for (std::size_t later = 0; later < elements_.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) CheckPair(elements_[earlier], elements_[later]);
        }
        return std::move(entries_);
    }

private:
    void CheckText(GameObject& object, const Text& text, const Rect& clip) {
        if (!text.enabled() || text.text.empty() || text.DrawColor().a <= 0) return;
        const Rect box = object.Transform().ScreenRect();
        const TextStyle style = text.DrawStyle();
        const TextBlock block = TextLayout::Build(text.text, style, box.w);
        const Vec2 at = TextLayout::Place(block.size, style, box);
        const Rect drawn{at.x, at.y, block.size.x, block.size.y};
        const float unit = std::max(object.Transform().ScreenScaleY(), 1e-3f);
        if (drawn.Intersect(clip).Empty()) return;
        elements_.push_back({&object, drawn.Intersect(clip), unit});

        const float slack = Leading * block.fontHeight;
        const std::size_t ownLines = TextLayout::Build(text.text, style, 0).lines.size();
        const bool roomForMore = box.h + slack >= block.fontHeight + block.lineHeight * static_cast<float>(ownLines);
        const GameObject* backdrop = Backdrop(object);
        const char* kind = nullptr;
        if (block.brokenWord || (block.lines.size() > ownLines && !roomForMore)) {
            kind = "wrapped";
        } else if (drawn.h > box.h + slack || drawn.w > box.w + 1) {
            kind = "cut";
        } else if (backdrop != nullptr &&
                   !Holds(backdrop->Transform().ScreenRect(), drawn.Intersect(clip), slack / 2)) {
            // Only the part a mask lets through can spill: a row half
            // scrolled out of its list is not outside anything.
            kind = "outside";
        }
        if (kind == nullptr) return;
        Json entry{{"kind", kind},
                   {"path", object.Path()},
                   {"text", text.text},
                   {"font", Round(static_cast<float>(style.size) / unit)},
                   {"lines", block.lines.size()},
                   {"box", Size(box.w, box.h, unit)},
                   {"drawn", Size(drawn.w, drawn.h, unit)}};
        if (backdrop != nullptr) {
            entry["parent"] = backdrop->Path();
            entry["parent_rect"] = RectJson(backdrop->Transform().ScreenRect(), unit);
            entry["drawn_rect"] = RectJson(drawn, unit);
        }
        entries_.push_back(std::move(entry));
    }

    // A button counts where it draws; an invisible tap area covers nothing.
    void AddButton(GameObject& object, const Selectable& selectable, const Rect& clip) {
        if (!selectable.enabled() || !HasVisibleGraphic(object)) return;
        const Rect rect = object.Transform().ScreenRect().Intersect(clip);
        if (rect.Empty()) return;
        elements_.push_back({&object, rect, std::max(object.Transform().ScreenScaleY(), 1e-3f)});
    }

    // The later element covers the earlier on purpose when the earlier sits
    // on a panel of its own and a panel on the later's side (a pop-up, a
    // veil) draws over the overlap; the later element itself counts only
    // where it hides the whole earlier one, unless it is drawn in a later
    // layer (a bubble over the screen). Two things on one panel never cover
    // each other on purpose.
    static bool CoveredOnPurpose(const Element& earlier, const Element& later, const Rect& overlap) {
        const GameObject* own = PanelOf(earlier.object);
        if (own != nullptr && IsSelfOrAncestor(own, later.object)) return false;
        for (const GameObject* up = later.object; up != nullptr; up = up->Parent()) {
            if (IsSelfOrAncestor(up, earlier.object)) return false;
            if (!HasVisiblePanel(*up)) continue;
            const Rect panel = up->Transform().ScreenRect();
            const bool itself = up == later.object && LayerOf(later.object) == LayerOf(earlier.object);
            const Rect& hidden = itself ? earlier.rect : overlap;
            if (panel.Intersect(hidden) == hidden) return true;
        }
        return false;
    }

    void CheckPair(const Element& earlier, const Element& later) {
        if (earlier.object == later.object || IsSelfOrAncestor(earlier.object, later.object) ||
            IsSelfOrAncestor(later.object, earlier.object)) {
            return;
        }
        const Rect overlap = earlier.rect.Intersect(later.rect);
        const float touch = TouchUnits * later.unit;
        if (overlap.w <= touch || overlap.h <= touch || CoveredOnPurpose(earlier, later, overlap)) return;
        entries_.push_back(Json{{"kind", "overlap"},
                                {"path", earlier.object->Path()},
                                {"with", later.object->Path()},
                                {"rect", RectJson(earlier.rect, earlier.unit)},
                                {"with_rect", RectJson(later.rect, later.unit)},
                                {"overlap", Size(overlap.w, overlap.h, later.unit)}});
    }

    std::vector<Element> elements_;
    Json entries_ = Json::array();
};

}  // namespace

Json LayoutCheck::Run() {
    UiSystem::Layout();
    Checker checker;
    UiSystem::VisitVisible([&checker](GameObject& object, const Rect& clip) { checker.Visit(object, clip); });
    return checker.Finish();
}

}  // namespace platform
