/*
 * Runs the promotion from its trigger to its reward. Three events can lead to StartPromo, which
 * works once per life because the started flag is saved, and then fills the reminders, shows the
 * pop-up and tells the badge. GoToStore pays the reward behind a second saved flag and opens the
 * store page. Until that flag is set, further work changes bring the pop-up back.
 */
#include "services/promo/PromoController.h"

#include "core/EventManager.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ServicesConfig.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Text.h"
#include "services/promo/PromoConfig.h"
#include "services/push/PushNotifications.h"
#include "shell/LocalizationController.h"

namespace {

constexpr const char* FirstWorkKey = "201";
constexpr const char* PromoWorkKey = "202";

void SetText(const platform::Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* shown = label.Get()) shown->text = text;
}

// Asked for anew on each use, so a changed language takes effect the next time texts are painted
// or reminders are made.
const PromoConfig::Texts& CurrentTexts() {
    return PromoConfig::Get().TextsOf(LocalizationController::CurrentLanguage());
}

}  // namespace

bool PromoController::PromoStarted() { return SaveManager::LoadPromoStarted(); }
void PromoController::PromoStarted(bool started) { SaveManager::SavePromoStarted(started); }
bool PromoController::RewardReceived() { return SaveManager::LoadPromoRewardReceived(); }
void PromoController::RewardReceived(bool received) { SaveManager::SavePromoRewardReceived(received); }

// Each identifier is chosen separately: a non-empty one in the services settings replaces the
// data's, and the reward comes from the data in either case.
PromoController::Promo PromoController::ConfiguredPromo() {
    const PromoConfig& config = PromoConfig::Get();
    const platform::ServicesConfig& services = platform::ServicesConfig::Current();
    return {services.promoAndroidId.empty() ? config.androidId : services.promoAndroidId,
            services.promoIosId.empty() ? config.iosId : services.promoIosId, config.reward};
}

std::string PromoController::StoreUrl(const Promo& promo) { return StorePagePrefix + promo.AndroidId; }

void PromoController::OnEnable() {
    KeepWhileEnabled(EventManager::ItemsControllerInitiated.Connect(this, [this] { OnItemsControllerInitiated(); }));
    KeepWhileEnabled(EventManager::AdCompleted.Connect(this, [this](AdType) { OnAdCompleted(); }));
    KeepWhileEnabled(EventManager::WorkChanged.Connect(this, [this] { OnWorkChanged(); }));
}

void PromoController::Start() {
    // A promotion started in an earlier session does not pass through StartPromo again, so its
    // reminders are made here.
    if (PromoStarted()) FillRoster();
}

void PromoController::OnItemsControllerInitiated() {
    const Work* work = ItemsController::CurrentWork();
    // Reaches lives already past the first section when the items are ready; FirstWorkKey is the
    // one work beyond it that does not count.
    if (work != nullptr && work->workSection > WorkSection::s1 && work->key != FirstWorkKey) StartPromo();
}

void PromoController::OnAdCompleted() {
    // At least, not exactly: with the default 30, a life that already has 45 ads still starts the
    // promotion on its next one.
    if (SaveManager::LoadAdsTotalCount() >= _adsCountToUnlock) StartPromo();
}

void PromoController::OnWorkChanged() {
    const Work* work = ItemsController::CurrentWork();
    // Taking PromoWorkKey once the promotion has started shows nothing, since StartPromo returns
    // at once. Any other change, even to no work, shows the pop-up again while the reward is
    // unpaid.
    if (work != nullptr && work->key == PromoWorkKey) {
        StartPromo();
    } else if (PromoStarted() && !RewardReceived()) {
        ShowPromoScreen();
    }
}

void PromoController::StartPromo() {
    if (PromoStarted()) return;
    // Saved before anything is shown or raised, because the badge's listener and later triggers
    // rely on it.
    PromoStarted(true);
    FillRoster();
    ShowPromoScreen();
    OnPromoStarted.Raise();
}

void PromoController::FillRoster() {
    const auto& notifications = CurrentTexts().notifications;
    PushNotifications::CreateNotificationRoster({notifications.begin(), notifications.end()});
}

void PromoController::ShowPromoScreen() {
    const bool received = RewardReceived();
    // The two groups are opposites, so a part belongs in only one of the lists.
    for (const auto& part : afterRewardParts) platform::SetShown(part, received);
    for (const auto& part : beforeRewardParts) platform::SetShown(part, !received);
    // Painted before the screen is shown, so it does not appear with old texts.
    PaintTexts();
    platform::SetShown(_promoScreen, true);
}

void PromoController::PaintTexts() {
    const PromoConfig::Texts& texts = CurrentTexts();
    SetText(titleText, texts.title);
    SetText(beforeText, texts.before);
    SetText(afterText, texts.after);
    SetText(buttonText, texts.button);
    SetText(closeText, texts.close);
}

void PromoController::GoToStore() {
    platform::SetShown(_promoScreen, false);
    // Pays only once: with 1000 in hand and a reward of 500, the first press leaves 1500 and later
    // presses only open the store.
    if (PromoStarted() && !RewardReceived()) {
        Player::Money(Player::Money() + _promo.Reward);
        // Set before the event, because PromoView reads this flag when it repaints.
        RewardReceived(true);
        OnPromoRewardReceived.Raise();
    }
    platform::UrlOpener::Open(StoreUrl(_promo));
}

// Leaves the reward unpaid, so the next work change can open the pop-up again.
void PromoController::ClickClose() { platform::SetShown(_promoScreen, false); }

bool PromoController::isActive() const { return platform::IsShown(_promoScreen); }

// The events are static and outlive any controller, so their listeners have to be dropped
// explicitly.
void PromoController::ResetClassState() {
    OnPromoStarted.Clear();
    OnPromoRewardReceived.Clear();
}
