/*
 * Builds the promotion as one controller on a full-size root, with two sets of widgets wired to
 * it: a badge on the life page and a pop-up under the canvas. The widgets are stored in the
 * controller's fields and part lists, and taps go back through listeners to GoToStore, ClickClose
 * and ClickBadge. Sizes and colours come from PromoStyle, pictures and reward texts mostly from
 * PromoConfig. Vertical offsets grow downwards: anchor 0 is a parent's top edge and anchor 1 its
 * bottom.
 */
#include "scenes/PromoBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/PromoStyle.h"
#include "scenes/UiBuilder.h"
#include "services/promo/PromoConfig.h"
#include "services/promo/PromoController.h"
#include "services/promo/PromoView.h"

using namespace platform;

namespace {

// The text is centred, one pad short of the card on both sides: a card 500 wide with a pad of 20
// gives 460. Shrink fitting lets a long translation stay inside that fixed box.
Text* CardText(GameObject* card, const std::string& name, float top, float height, float font, Color color,
               bool bold) {
    const PromoStyle& s = PromoStyle::Get();
    Text* text = UiBuilder::Label(card, name, "", font, color, bold);
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, top}, {s.cardSize.x - 2 * s.pad, height}, {0.5f, 0});
    text->fit = TextFit::Shrink;
    return text;
}

}  // namespace

PromoController* PromoBuilder::Build(GameObject* canvas, GameObject* lifePage) {
    GameObject* root = canvas->CreateChild("Promo");
    root->Transform().Stretch();
    auto* promo = root->AddComponent<PromoController>();
    promo->_promo = PromoController::ConfiguredPromo();
    BuildBadge(lifePage, *promo);
    BuildPopup(root, *promo);
    return promo;
}

// Title, text and logo are stacked from the card's top, the buttons from its bottom, so the card's
// height has to leave room for both stacks.
void PromoBuilder::BuildPopup(GameObject* root, PromoController& promo) {
    const PromoStyle& s = PromoStyle::Get();
    Image* veil = UiBuilder::Panel(root, "Screen", s.veil);
    veil->gameObject().Transform().Stretch();
    Image* card = UiBuilder::Panel(&veil->gameObject(), "Card", s.card, s.cardCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.cardSize);
    GameObject* c = &card->gameObject();

    Image* logo = UiBuilder::Picture(c, "Logo", PromoConfig::Get().logo);
    logo->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.pad}, {s.logoSize, s.logoSize}, {0.5f, 0});
    // With a pad of 20, a logo of 100 and a gap of 10, the title starts at 130.
    const float titleTop = s.pad + s.logoSize + s.titleGap;
    promo.titleText = CardText(c, "Title", titleTop, s.titleHeight, s.titleFont, s.title, true);
    // The gap is added to the title's top edge, so it spans the title's height as well.
    const float textTop = titleTop + s.textGap;
    // Both texts fill the same rectangle and would overlap if shown together; the two part lists
    // below let the controller switch them separately.
    Text* before = CardText(c, "Before", textTop, s.textHeight, s.textFont, s.text, false);
    Text* after = CardText(c, "After", textTop, s.textHeight, s.textFont, s.text, false);
    before->valign = VAlign::Top;
    after->valign = VAlign::Top;
    promo.beforeText = before;
    promo.afterText = after;
    promo.beforeRewardParts.push_back(&before->gameObject());
    promo.afterRewardParts.push_back(&after->gameObject());
    BuildButtons(c, promo);
    promo._promoScreen = &veil->gameObject();
    // The pop-up starts closed. Hiding the veil and not the root leaves the controller's own
    // object active.
    veil->gameObject().SetActive(false);
}

void PromoBuilder::BuildButtons(GameObject* card, PromoController& promo) {
    const PromoStyle& s = PromoStyle::Get();
    // The listeners keep this plain pointer, so the controller must live as long as the buttons
    // can be clicked.
    PromoController* owner = &promo;
    Button* go = UiBuilder::TextButton(card, "GoToStore", "", s.button);
    // Sits above the close button: with a pad of 20, buttons 60 high and a gap of 10, its lower
    // edge is 90 above the card's bottom.
    go->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -(s.pad + s.buttonSize.y + s.buttonGap)}, s.buttonSize,
                                             {0.5f, 1});
    go->onClick.AddListener(go, [owner] { owner->GoToStore(); });
    Button* close = UiBuilder::TextButton(card, "Close", "", s.close);
    close->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.pad}, s.buttonSize, {0.5f, 1});
    close->onClick.AddListener(close, [owner] { owner->ClickClose(); });
    for (Button* button : {go, close}) UiBuilder::ButtonLabel(button)->fontSize = s.buttonFont;
    promo.buttonText = UiBuilder::ButtonLabel(go);
    promo.closeText = UiBuilder::ButtonLabel(close);
}

void PromoBuilder::BuildBadge(GameObject* lifePage, PromoController& promo) {
    const PromoStyle& s = PromoStyle::Get();
    const float m = GameScreenStyle::Get().margin;
    const PromoConfig& config = PromoConfig::Get();
    Button* badge = UiBuilder::TextButton(lifePage, "PromoBadge", "", s.badge);
    badge->gameObject().GetComponent<Image>()->cornerRadius = s.badgeCorner;
    badge->gameObject().Transform().SetAnchored({1, 0}, {-m, s.badgeTop}, {s.badgeSize, s.badgeSize}, {1, 0});
    PromoController* owner = &promo;
    badge->onClick.AddListener(badge, [owner] { owner->ClickBadge(); });
    auto* view = badge->gameObject().AddComponent<PromoView>();
    promo.badge = view;
    Text* label = UiBuilder::ButtonLabel(badge);
    label->fontSize = s.badgeFont;
    label->bold = true;
    label->color = s.badgeText;
    label->fit = TextFit::Shrink;
    label->wrap = false;
    label->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.badgeLabelTop},
                                                {s.badgeSize - 2 * s.badgeLabelSide, s.badgeLabelHeight}, {0.5f, 0});
    Image* pictures[2] = {};
    const std::string sprites[2] = {config.logo, s.badgeIcon};
    // Logo and reward icon take the same place near the badge's bottom edge; the view receives
    // both.
    for (int i = 0; i < 2; ++i) {
        pictures[i] = UiBuilder::Picture(&badge->gameObject(), i == 0 ? "Logo" : "RewardIcon", sprites[i]);
        pictures[i]->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.badgeLogoBottom},
                                                          {s.badgeLogo, s.badgeLogo}, {0.5f, 1});
        // Touches pass through the picture to the badge's button beneath.
        pictures[i]->raycastTarget = false;
    }
    view->label = label;
    view->logo = pictures[0];
    view->rewardIcon = pictures[1];
    view->_rewardText = config.rewardText;
    view->_collectedRewardText = config.collectedRewardText;
}
