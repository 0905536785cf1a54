/*
 * Marks a betting cell as chosen and passes its clicks to the roulette. From Activate to
 * Deactivate the cell holds a connection to ChipChanged, so the marker's text and picture follow
 * the roulette's current chip.
 */
#include "minigames/RouletteCell.h"

#include <algorithm>
#include <string>

#include "minigames/Chip.h"
#include "minigames/Roulette.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

bool RouletteCell::Covers(int number) const {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

void RouletteCell::Activate() {
    if (platform::GameObject* m = marker.Get()) m->SetActive(true);
    chipChanged_ = Roulette::ChipChanged.Connect(this, [this] { Visual(); });
    // Drawn once right away, since the event reports only later changes of chip.
    Visual();
}

void RouletteCell::Deactivate() {
    if (platform::GameObject* m = marker.Get()) m->SetActive(false);
    chipChanged_ = platform::Connection();
}

void RouletteCell::Visual() {
    platform::Text* text = markerText.Get();
    const Chip* chip = Roulette::HasInstance() ? Roulette::Instance()->currentChip.Get() : nullptr;
    // With no roulette or no chip the text falls back to 0, while the picture keeps its last
    // sprite.
    if (chip == nullptr) {
        if (text) text->text = "0";
        return;
    }
    if (text) text->text = std::to_string(chip->bet);
    const platform::Image* face = chip->image.Get();
    if (platform::Image* picture = markerImage.Get(); picture && face) picture->sprite = face->sprite;
}

void RouletteCell::Click() {
    if (Roulette::HasInstance()) Roulette::Instance()->ChangeChoise(this);
}

void RouletteCell::Glow(float alpha) {
    if (platform::Image* image = glow.Get()) image->color.a = alpha;
}
