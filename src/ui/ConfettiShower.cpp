/*
 * Animates a fixed pool of image pieces that is built once and thrown again on each enable. A
 * throw picks a random start, speed, phase and spin for a piece, and each frame Move turns these
 * and the shared clock into position, rotation and width. A piece that has fallen past the bottom
 * keeps going until the next enable throws it again.
 */
#include "ui/ConfettiShower.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"

using platform::Color;
using platform::Random;

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
// Pieces start spread over this much of a height above the top edge.
constexpr float StartSpread = 0.45f;
// Degrees per second, in either direction.
constexpr float MaxSpin = 240;
// Radians per second: one full sway takes about 2.9 seconds.
constexpr float SwayPerSecond = 2.2f;
constexpr float FlipPerSecond = 5.0f;
// Edge-on a piece still shows a sliver rather than vanishing.
constexpr float ThinnestFlip = 0.15f;

std::vector<Color> FestiveColors() {
    return {Color::FromHex("#F4C542"), Color::FromHex("#3FBF7F"), Color::FromHex("#E5566B"),
            Color::FromHex("#5AB4E8"), Color::FromHex("#FF8C61"), Color::FromHex("#B48CF0"),
            Color::FromHex("#FFFFFF")};
}

}  // namespace

void ConfettiShower::Awake() { MakePieces(); }

void ConfettiShower::MakePieces() {
    const std::vector<Color> palette = colors.empty() ? FestiveColors() : colors;
    for (int i = 0; i < pieceCount; ++i) {
        platform::GameObject* object = gameObject().CreateChild("Piece" + std::to_string(i));
        auto* image = object->AddComponent<platform::Image>();
        image->sprite = pieceSprite;
        image->raycastTarget = false;
        // Colours repeat in order, so with the seven defaults piece 7 matches piece 0. The
        // fallback palette also keeps the modulus from being zero.
        image->color = palette[static_cast<std::size_t>(i) % palette.size()];
        object->Transform().sizeDelta = pieceSize;
        pieces_.push_back({object});
    }
}

void ConfettiShower::OnEnable() {
    // Reset before the throws, since Move reads the clock to pose each piece.
    time_ = 0;
    for (Piece& piece : pieces_) Throw(piece);
}

// Anchored by fractions of the rectangle, so the shower fits any screen.
void ConfettiShower::Throw(Piece& piece) {
    if (!piece.object) return;
    platform::RectTransform& rect = piece.object->Transform();
    const platform::Vec2 at{Random::Range(0.0f, 1.0f), -Random::Range(0.02f, StartSpread)};
    // Equal anchors make a point, so the piece keeps its sizeDelta while its place scales with the
    // parent. Negative y lies above the top edge.
    rect.anchorMin = rect.anchorMax = at;
    rect.rotation = Random::Range(0.0f, 360.0f);
    piece.fall = Random::Range(minFall, maxFall);
    piece.phase = Random::Range(0.0f, TwoPi);
    piece.spin = Random::Range(-MaxSpin, MaxSpin);
    // A zero step adds no fall or spin but sets sway and flip at once, replacing those left from
    // the last throw.
    Move(piece, 0);
}

void ConfettiShower::Update() {
    const float dt = static_cast<float>(platform::GameTime::DeltaTime());
    time_ += dt;
    for (Piece& piece : pieces_) Move(piece, dt);
}

void ConfettiShower::Move(Piece& piece, float dt) const {
    if (!piece.object) return;
    platform::RectTransform& rect = piece.object->Transform();
    // From -0.45 at 0.28 heights per second, the anchor reaches the bottom edge, 1, after about
    // 5.2 seconds.
    rect.anchorMin.y = rect.anchorMax.y = rect.anchorMin.y + piece.fall * dt;
    rect.anchoredPosition.x = swayWidth * std::sin(piece.phase + SwayPerSecond * time_);
    rect.rotation += piece.spin * dt;
    const float flip = std::abs(std::cos(piece.phase + FlipPerSecond * time_));
    rect.scale.x = std::max(ThinnestFlip, flip);
}
