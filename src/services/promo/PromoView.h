#pragma once

#include <string>

#include "platform/events/Connection.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The badge of the promotion on the game screen: the reward to come, then
// the other game's logo. Hidden until the promotion starts.
class PromoView : public platform::Component {
public:
    platform::Weak<platform::Text> label;
    // Our labels draw no pictures, so the logo is a picture beside the label.
    platform::Weak<platform::Image> logo;
    // Shown in the logo's place until the reward is collected.
    platform::Weak<platform::Image> rewardIcon;
    std::string _rewardText = "+25K";
    std::string _collectedRewardText;

    void Repaint();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Held while hidden too: the view must hear the start to show itself.
    platform::Connection rewarded_;
    platform::Connection started_;
};
