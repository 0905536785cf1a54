/*
 * Adds a section to the state dump that describes the promotion, its pop-up and its badge. Section
 * reads the saved flags and the config, and leaves the badge to a helper that copes with a missing
 * view or label.
 */
#include "services/promo/PromoDump.h"

#include "platform/app/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Text.h"
#include "services/promo/PromoConfig.h"
#include "services/promo/PromoController.h"
#include "services/promo/PromoView.h"

using Json = nlohmann::ordered_json;

namespace {

Json Badge(const PromoController& promo) {
    const PromoView* view = promo.badge.Get();
    // A missing badge makes the whole entry null, while a badge without a label still reports
    // whether it is shown.
    if (view == nullptr) return nullptr;
    const platform::Text* label = view->label.Get();
    // Looks at the hierarchy, so a badge under an inactive parent counts as not shown.
    return Json{{"shown", view->gameObject().ActiveInHierarchy()},
                {"text", label != nullptr ? Json(label->text) : Json(nullptr)}};
}

Json Section() {
    // Returns before the config or the saved flags are read, so a scene without the promotion does
    // not load them for the dump.
    if (!PromoController::HasInstance()) return nullptr;
    const PromoController& promo = *PromoController::Instance();
    const std::string& url = platform::UrlOpener::LastUrl();
    return Json{{"game", PromoConfig::Get().name},
                {"started", PromoController::PromoStarted()},
                {"rewarded", PromoController::RewardReceived()},
                {"shown", promo.isActive()},
                {"badge", Badge(promo)},
                {"last_url", url.empty() ? Json(nullptr) : Json(url)}};
}

}  // namespace

void PromoDump::Register() { platform::StateDump::AddSection("promo", &Section); }
