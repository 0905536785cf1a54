#pragma once

#include <functional>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {

class Button;
class GameObject;
class Text;

// The full-screen player of one rewarded video, on the root of the screen it
// shows. It counts the video down in real time, says when the viewer taps the
// video, closes it early or watches it to the end.
class RewardedVideoPlayer : public Component {
public:
    struct Viewer {
        std::function<void()> clicked;
        std::function<void()> finished;
        std::function<void()> closed;
    };

    // Set by the screen's builder; each may be missing.
    Weak<Text> countdownText;
    Weak<GameObject> progressFill;
    Weak<Button> closeButton;
    Weak<Button> videoButton;

    void Play(double seconds, Viewer viewer);
    double SecondsLeft() const { return seconds_ - elapsed_; }
    bool IsPlaying() const { return playing_; }

private:
    Routine PlayRoutine();
    void ShowProgress();
    void End(const std::function<void()>& report);

    Viewer viewer_;
    double seconds_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace platform
