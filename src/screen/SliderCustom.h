#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
}  // namespace platform

// The running stripes of a work row's experience bar, on the bar itself. Each
// look is a strip picture cut into 128 frames, frame i being the 128-pixel
// square from column i on; the image hangs inside the bar's filled part, a
// clipping window, which shows the strip on from the frame's column. The strip
// is as high as the bar and at least as long as the bar from any frame, so the
// filled part is striped along its whole length however full it is.
class SliderCustom : public platform::Component {
public:
    static constexpr int numb = 128;

    enum class SliderType { Active = 0, Coffee = 1 };

    // One frame: where the window over a strip picture starts.
    struct Frame {
        std::string sprite;
        int column = 0;
        int stripWidth = 0;
        int stripHeight = 0;
    };

    static inline std::vector<Frame> activeSprites;
    static inline std::vector<Frame> coffeeSprites;
    static inline std::string inactiveSprite;

    SliderType sliderType = SliderType::Active;
    // Passes of the whole strip period per second.
    float speed = 1;
    float n = 0;
    bool showInactiveOnDisable = true;
    platform::Weak<platform::Image> image;

    // Cuts the two strips into frames; a strip narrower than 255 or lower
    // than 128 pixels leaves its table empty, and the bar then shows the
    // inactive picture.
    static void Initiate(const std::string& active, const std::string& coffee,
                         const std::string& inactive);

    // Runs the stripes, or stops them on the inactive picture.
    void SetEnabled(bool on);
    void Disable();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static std::vector<Frame> Cut(const std::string& strip);
    const std::vector<Frame>& Frames() const;
    void ShowFrame(const Frame& frame);
    void ShowInactive();
};
