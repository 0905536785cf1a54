#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/events/OwnedEvent.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class PromoView;

// The one-time promotion of another game in a life that has come far enough:
// a pop-up that leads to the other game's store page, a reward paid the first
// time, and reminders that advertise that game from then on.
class PromoController : public Singleton<PromoController> {
public:
    struct Promo {
        std::string AndroidId;
        std::string IosId;
        int Reward = 0;
    };

    static inline platform::OwnedEvent<PromoController> OnPromoStarted;
    static inline platform::OwnedEvent<PromoController> OnPromoRewardReceived;
    static inline const std::string StorePagePrefix = "https://play.google.com/store/apps/details?id=";

    // Of the current life, saved at once.
    static bool PromoStarted();
    static void PromoStarted(bool started);
    static bool RewardReceived();
    static void RewardReceived(bool received);

    // The promoted game of the data, with the store identifiers of the services settings.
    static Promo ConfiguredPromo();
    // The page opened for it: a desktop opens the store's web page of the Android id.
    static std::string StoreUrl(const Promo& promo);

    // The pop-up's button.
    void GoToStore();
    // The pop-up's second button and the back key: closes it without leaving.
    void ClickClose();
    bool isActive() const;
    // The badge: the pop-up again, until the player has left for the store.
    void ClickBadge() { ShowPromoScreen(); }

    Promo _promo;
    int _adsCountToUnlock = 30;
    std::vector<platform::Weak<platform::GameObject>> beforeRewardParts;
    std::vector<platform::Weak<platform::GameObject>> afterRewardParts;
    platform::Weak<platform::GameObject> _promoScreen;
    platform::Weak<PromoView> badge;
    platform::Weak<platform::Text> titleText;
    platform::Weak<platform::Text> beforeText;
    platform::Weak<platform::Text> afterText;
    platform::Weak<platform::Text> buttonText;
    platform::Weak<platform::Text> closeText;

    static void ResetClassState();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnItemsControllerInitiated();
    void OnAdCompleted();
    void OnWorkChanged();
    void StartPromo();
    static void FillRoster();
    void ShowPromoScreen();
    void PaintTexts();
};
