#include "screen/SliderCustom.h"

#include <algorithm>
#include <cmath>

#include "platform/log/DebugLog.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"

using platform::Image;
using platform::RectTransform;

namespace {

// The least strip that holds 128 frames of 128 × 128 pixels.
constexpr int MinStripWidth = SliderCustom::numb * 2 - 1;

}  // namespace

void SliderCustom::Initiate(const std::string& active, const std::string& coffee,
                            const std::string& inactive) {
    inactiveSprite = inactive;
    activeSprites = Cut(active);
    coffeeSprites = Cut(coffee);
}

std::vector<SliderCustom::Frame> SliderCustom::Cut(const std::string& strip) {
    const platform::Sprite picture = platform::SpriteLibrary::Get(strip);
    if (picture.width < MinStripWidth || picture.height < numb) {
        platform::DebugLog::Error("SliderCustom: the strip " + strip + " is smaller than " +
                                  std::to_string(MinStripWidth) + " x " + std::to_string(numb));
        return {};
    }
    std::vector<Frame> frames;
    frames.reserve(numb);
    for (int i = 0; i < numb; ++i) frames.push_back({strip, i, picture.width, picture.height});
    return frames;
}

const std::vector<SliderCustom::Frame>& SliderCustom::Frames() const {
    return sliderType == SliderType::Coffee ? coffeeSprites : activeSprites;
}

void SliderCustom::SetEnabled(bool on) {
    if (on) {
        Component::SetEnabled(true);
    } else {
        Disable();
    }
}

void SliderCustom::Disable() {
    ShowInactive();
    Component::SetEnabled(false);
}

void SliderCustom::OnEnable() {
    if (image.Get() == nullptr) {
        Component::SetEnabled(false);
        return;
    }
    n = 0;
    if (!activeSprites.empty()) {
        ShowFrame(activeSprites.front());
    } else {
        ShowInactive();
    }
}

void SliderCustom::OnDisable() {
    if (showInactiveOnDisable) ShowInactive();
}

void SliderCustom::Update() {
    const std::vector<Frame>& frames = Frames();
    if (frames.empty()) return;
    ShowFrame(frames[static_cast<int>(n)]);
    n -= speed * numb * static_cast<float>(platform::GameTime::DeltaTime());
    n = std::fmod(n, static_cast<float>(numb));
    if (n < 0) n += numb;
    // Rounding can land exactly on the period.
    if (n >= numb) n = 0;
}

// The strip hangs from the window's top-left corner at one bar height per
// 128 pixels, moved left by the frame's column and up to its bottom rows. A
// bar longer than the strip from its last frame stretches the strip along
// the bar, so the window never runs past the strip's end.
void SliderCustom::ShowFrame(const Frame& frame) {
    Image* shown = image.Get();
    if (shown == nullptr) return;
    const platform::Vec2 bar = gameObject().Transform().Size();
    const float unitY = bar.y / numb;
    const float unitX = std::max(unitY, bar.x / static_cast<float>(frame.stripWidth - numb));
    shown->sprite = frame.sprite;
    RectTransform& rect = shown->gameObject().Transform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {frame.stripWidth * unitX, frame.stripHeight * unitY};
    rect.anchoredPosition = {-frame.column * unitX, -static_cast<float>(frame.stripHeight - numb) * unitY};
}

void SliderCustom::ShowInactive() {
    Image* shown = image.Get();
    if (shown == nullptr) return;
    shown->sprite = inactiveSprite;
    shown->gameObject().Transform().Stretch();
}
