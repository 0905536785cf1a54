/*
 * Keeps the badge in step with the promotion through two events. Start either paints at once or
 * hides the badge until the promotion starts, and Repaint derives everything from the saved reward
 * flag.
 */
#include "services/promo/PromoView.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/promo/PromoController.h"

void PromoView::Start() {
    rewarded_ = PromoController::OnPromoRewardReceived.Connect(this, [this] { Repaint(); });
    // The start event is not raised again for a promotion already under way, so the saved flag
    // decides.
    if (PromoController::PromoStarted()) {
        Repaint();
        return;
    }
    platform::SetShown(&gameObject(), false);
    started_ = PromoController::OnPromoStarted.Connect(this, [this] {
        platform::SetShown(&gameObject(), true);
        Repaint();
    });
}

void PromoView::Repaint() {
    const bool received = PromoController::RewardReceived();
    if (platform::Text* text = label.Get()) text->text = received ? _collectedRewardText : _rewardText;
    if (platform::Image* picture = logo.Get()) platform::SetShown(&picture->gameObject(), received);
    if (platform::Image* icon = rewardIcon.Get()) platform::SetShown(&icon->gameObject(), !received);
}

// The events are static and outlive the view; a connection left behind would call into a destroyed
// object.
void PromoView::OnDestroy() {
    rewarded_.Disconnect();
    started_.Disconnect();
}
