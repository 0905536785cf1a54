#pragma once

namespace platform {
class GameObject;
}  // namespace platform
class PromoController;

// The promotion of the game scene: its controller, the pop-up over the
// screen and the badge on the life page.
class PromoBuilder {
public:
    static PromoController* Build(platform::GameObject* canvas, platform::GameObject* lifePage);

private:
    static void BuildPopup(platform::GameObject* canvas, PromoController& promo);
    static void BuildButtons(platform::GameObject* card, PromoController& promo);
    static void BuildBadge(platform::GameObject* lifePage, PromoController& promo);
};
