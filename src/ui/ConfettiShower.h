#pragma once

#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}  // namespace platform

// The pieces of a confetti burst: it makes them when it first wakes and,
// each time its object is shown, throws them from above the top edge to
// flutter down across its rectangle, turning and flipping as they fall.
class ConfettiShower : public platform::Component {
public:
    int pieceCount = 90;
    std::string pieceSprite = "ui/confetti_piece.svg";
    platform::Vec2 pieceSize{26, 14};
    std::vector<platform::Color> colors;  // empty: the festive default set
    // Falling speed, in heights of the rectangle per second.
    float minFall = 0.28f;
    float maxFall = 0.5f;
    float swayWidth = 30;  // layout units either side

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        platform::Weak<platform::GameObject> object;
        float fall = 0;   // heights per second
        float phase = 0;  // radians, where its sway and flip start
        float spin = 0;   // degrees per second
    };

    void MakePieces();
    void Throw(Piece& piece);
    void Move(Piece& piece, float dt) const;

    std::vector<Piece> pieces_;
    float time_ = 0;
};
