#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// One symbol of a reel: its holder (whose height on the reel is its
// position, 0 on the pay line, up positive), its picture and the ghosts
// that trail it while the reel runs fast.
class SlotOne {
public:
    platform::Weak<platform::GameObject> holder;
    platform::Weak<platform::Image> image;
    std::vector<platform::Weak<platform::Image>> copies;

    void Initiate(float copyK) { SetCopy(copyK); }
    // The picture fades as the ghosts show: 1 - 2k and k.
    void SetCopy(float copyK);

    float Position() const;
    void Position(float y);
};
