#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
}

// The hole's frame breathes: each image's alpha swings between its own and
// nothing, and is given back when the frame hides.
class TutorShell : public platform::Component {
public:
    std::vector<platform::Weak<platform::Image>> images;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetAlpha(float factor);

    std::vector<float> maxAlpha_;
    float t_ = 0;
};
