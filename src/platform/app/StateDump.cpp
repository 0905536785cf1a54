/*
 * Collects the running game's state into one JSON object. Build lays out the screen, writes the
 * engine's own keys from the widget tree, the clocks and the store, then calls the sections
 * registered by name. The sections live in one static map and are called anew for each dump, so
 * what a section captures must stay alive until it is removed.
 */
#include "platform/app/StateDump.h"

#include <map>
#include <variant>

#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/LayoutCheck.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "platform/widgets/WidgetLabel.h"

namespace platform {
namespace {

// Built on first use, so a section can be added even while other files' statics are still being
// set up.
std::map<std::string, StateDump::Section>& Sections() {
    static std::map<std::string, StateDump::Section> sections;
    return sections;
}

}  // namespace

void StateDump::AddSection(const std::string& name, Section section) {
    // Adding a known name replaces its section.
    Sections()[name] = std::move(section);
}

void StateDump::RemoveSection(const std::string& name) { Sections().erase(name); }

nlohmann::ordered_json StateDump::Texts() {
    auto texts = nlohmann::ordered_json::array();
    // Needs a current layout, which Build provides; a direct caller has to see to it. Starting
    // from array() makes an empty result print as [] and not null.
    UiSystem::VisitVisible([&texts](GameObject& object, const Rect&) {
        for (const auto& component : object.Components()) {
            auto* label = dynamic_cast<Text*>(component.get());
            if (label == nullptr || !label->enabled() || label->text.empty()) continue;
            if (label->DrawColor().a <= 0) continue;
            texts.push_back({{"path", object.Path()}, {"text", label->text}});
        }
    });
    return texts;
}

nlohmann::ordered_json StateDump::Buttons() {
    auto buttons = nlohmann::ordered_json::array();
    UiSystem::VisitVisible([&buttons](GameObject& object, const Rect&) {
        for (const auto& component : object.Components()) {
            auto* selectable = dynamic_cast<Selectable*>(component.get());
            if (selectable == nullptr || !selectable->enabled()) continue;
            // A visible button that cannot be pressed is still listed, with interactable false;
            // one whose component is disabled is left out.
            buttons.push_back({{"path", object.Path()},
                               {"label", WidgetLabel::Of(*selectable)},
                               {"interactable", selectable->interactable}});
        }
    });
    return buttons;
}

nlohmann::ordered_json StateDump::Store() {
    auto store = nlohmann::ordered_json::object();
    Prefs::ForEach([&store](const std::string& key, const PrefValue& value) {
        if (const int* i = std::get_if<int>(&value)) {
            // The kind is written out because an int 2 and a float 2 compare equal as JSON
            // numbers.
            store[key] = {{"kind", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            store[key] = {{"kind", "float"}, {"value", *f}};
        } else {
            // std::get throws if the value holds no string, so a new kind of PrefValue needs its
            // own branch above.
            store[key] = {{"kind", "string"}, {"value", std::get<std::string>(value)}};
        }
    });
    return store;
}

nlohmann::ordered_json StateDump::Build() {
    UiSystem::Layout();
    nlohmann::ordered_json dump;
    Scene* scene = SceneManager::ActiveScene();
    dump["scene"] = scene ? scene->Name() : "";
    dump["frame"] = GameTime::FrameCount();
    dump["game_time"] = GameTime::Time();
    dump["device_clock"] = DeviceClock::Now().ToString("yyyy-MM-ddTHH:mm:ss");
    dump["texts"] = Texts();
    dump["buttons"] = Buttons();
    dump["layout"] = LayoutCheck::Run();
    dump["store"] = Store();
    // Sections come last, in name order, and one named like an engine key replaces it. A section
    // must not remove itself while it is being called, as that would break this loop.
    for (const auto& [name, section] : Sections()) dump[name] = section();
    return dump;
}

}  // namespace platform
