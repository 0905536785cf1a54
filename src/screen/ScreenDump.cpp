/*
 * Builds a JSON picture of the game screen for the state dump. Register hands over ScreenSection,
 * which gathers the tab numbers and calls Panels for the open flags and Card for the item card;
 * Card in turn calls Entry and Requirements. Everything is read from the live singletons and
 * nothing is changed. A part that has nothing to report becomes a JSON null, so its key stays in
 * the output.
 */
#include "screen/ScreenDump.h"

#include <optional>
#include <string>

#include "economy/FormState.h"
#include "economy/Item.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "phone/MessageController.h"
#include "platform/app/StateDump.h"
#include "screen/FinancesTab.h"
#include "screen/ItemFormBig.h"
#include "screen/RequirementForm.h"
#include "screen/SubTab.h"
#include "screen/TabsController.h"
#include "shell/Settings.h"
#include "ui/MainVisualFeature.h"

using Json = nlohmann::ordered_json;

namespace {

const char* StateName(FormState state) {
    switch (state) {
        case FormState::Future: return "Future";
        case FormState::Active: return "Active";
        case FormState::Past: return "Past";
        default: return "Unknown";
    }
}

Json Entry(const ItemFormBig& card) {
    // The buffers are tried in the order item, work, study, and the first one set names the entry;
    // with none set the entry is null.
    if (card.ItemBuffer != nullptr)
        return Json{{"kind", "item"}, {"key", card.ItemBuffer->CommonKey()}};
    if (card.WorkBuffer != nullptr)
        return Json{{"kind", "work"}, {"key", card.WorkBuffer->CommonKey()}};
    if (card.StudyBuffer != nullptr) {
        return Json{{"kind", "study"}, {"key", card.StudyBuffer->CommonKey()}};
    }
    return nullptr;
}

Json Requirements(const ItemFormBig& card) {
    // Starting from an explicit array makes a card without requirements dump as [], where a
    // default-constructed value would dump as null.
    Json lines = Json::array();
    for (const auto& weak : card.requirementForms) {
        const RequirementForm* line = weak.Get();
        if (line == nullptr) continue;
        const std::optional<bool> met = line->Complete();
        // "met" has three outcomes: true, false, or null while SetComplete has not yet run on the
        // line. Both branches are wrapped in Json because the conditional needs one common type.
        lines.push_back(
            Json{{"text", line->LineText()}, {"met", met ? Json(*met) : Json(nullptr)}});
    }
    return lines;
}

Json Card() {
    // The existence test comes first, so Instance is asked for the card only once there is one. A
    // card that exists but is not active gives null as well.
    if (!ItemFormBig::HasInstance() || !ItemFormBig::Instance()->isActive()) return nullptr;
    const ItemFormBig& card = *ItemFormBig::Instance();
    return Json{{"entry", Entry(card)},
                {"state", StateName(card.buttonState)},
                {"requirements", Requirements(card)},
                {"button_enabled", card.IsButtonEnabled()}};
}

Json Panels() {
    const MessageController* messages = MessageController::Instance();
    const MainVisualFeature* focus = MainVisualFeature::Instance();
    return Json{
        {"card", ItemFormBig::OpenInstance() != nullptr},
        {"finances", FinancesTab::OpenInstance() != nullptr},
        {"sub_tab", SubTab::OpenInstance() != nullptr},
        {"message", messages != nullptr && messages->isActive()},
        {"parrot", messages != nullptr && messages->isActiveParrot()},
        {"focus", focus != nullptr && focus->isActive},
        {"settings", Settings::isActive()},
    };
}

Json ScreenSection() {
    if (!TabsController::HasInstance()) return nullptr;
    const TabsController& tabs = *TabsController::Instance();
    // A missing SubTab and one with no panel open both end up as -1, which is written below as
    // null. Sub-tab 0 is a real panel, hence the test for >= 0.
    const int subTab = SubTab::HasInstance() ? SubTab::Instance()->current : -1;
    return Json{{"tab", tabs.currentTab},
                {"next_tab", tabs.nextTab >= 0 ? Json(tabs.nextTab) : Json(nullptr)},
                {"sub_tab", subTab >= 0 ? Json(subTab) : Json(nullptr)},
                {"open", Panels()},
                {"card", Card()}};
}

}  // namespace

void ScreenDump::Register() {
    platform::StateDump::AddSection("screen", &ScreenSection);
}
