#pragma once

namespace platform {
class GameObject;
class RewardedVideoPlayer;
class Text;
}  // namespace platform
class AdsController;
class AdPromoAnimation;

// The screens of the advertisements: the full-screen rewarded video (our own
// little promo for a piggy bank, a countdown to the reward, a close button and
// a progress bar) and the notice that no advertisement is ready.
class AdScreenBuilder {
public:
    // A video screen over everything, in the persistent scene so a scene
    // change cannot cut a video short; the mediation service plays on it.
    static platform::RewardedVideoPlayer* Build();
    // The "no advertisement now" notice, hidden, wired as the controller's NoAdsGO.
    static platform::GameObject* BuildNoAdsNotice(platform::GameObject* canvas,
                                                  AdsController& ads);

    static constexpr int SortingOrder = 1000;

private:
    static void BuildTopBar(platform::GameObject* screen, platform::RewardedVideoPlayer& player);
    static platform::GameObject* BuildVideo(platform::GameObject* screen);
    static void BuildPiggy(platform::GameObject* video, AdPromoAnimation& animation);
    static void BuildProgress(platform::GameObject* screen, platform::RewardedVideoPlayer& player);
    static platform::Text* Localized(platform::GameObject* parent, const char* name,
                                     const char* key, float fontSize, bool bold);
};
