/*
 * Plays one simulated video by counting unscaled frame time up to the given length while updating
 * the countdown and progress bar. Running out and the close button both go through End, where
 * playing_ lets just one of them report.
 */
#include "platform/services/RewardedVideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace platform {

void RewardedVideoPlayer::Play(double seconds, Viewer viewer) {
    viewer_ = std::move(viewer);
    seconds_ = seconds;
    elapsed_ = 0;
    // Must be set before the routine starts, because End ignores calls while it is false.
    playing_ = true;
    if (Button* close = closeButton.Get()) {
        close->onClick.AddListener(this, [this] { End(viewer_.closed); });
    }
    if (Button* video = videoButton.Get()) {
        video->onClick.AddListener(this, [this] {
            if (playing_ && viewer_.clicked) viewer_.clicked();
        });
    }
    StartRoutine(PlayRoutine());
}

Routine RewardedVideoPlayer::PlayRoutine() {
    while (elapsed_ < seconds_) {
        ShowProgress();
        co_await NextFrame{};
        elapsed_ += GameTime::UnscaledDeltaTime();
    }
    // The last frame usually overshoots; this makes SecondsLeft exactly 0.
    elapsed_ = seconds_;
    ShowProgress();
    End(viewer_.finished);
}

void RewardedVideoPlayer::ShowProgress() {
    if (Text* countdown = countdownText.Get()) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only at the end.
        countdown->text = std::to_string(static_cast<int>(std::ceil(SecondsLeft())));
    }
    if (GameObject* fill = progressFill.Get()) {
        const double done = seconds_ > 0 ? elapsed_ / seconds_ : 1;
        fill->Transform().anchorMax.x = static_cast<float>(std::clamp(done, 0.0, 1.0));
    }
}

// Reports once: the first of finishing and closing wins.
void RewardedVideoPlayer::End(const std::function<void()>& report) {
    if (!playing_) return;
    playing_ = false;
    // Copied because the callback may destroy this player, and report refers to a member of it.
    const std::function<void()> callback = report;
    if (callback) callback();
}

}  // namespace platform
