/*
 * Holds one chip's stake and look, while a click goes to the roulette, which decides whether the
 * chip is raised.
 */
#include "minigames/Chip.h"

#include "core/F.h"
#include "minigames/Roulette.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void Chip::Initiate(int stake) {
    bet = stake;
    if (platform::Text* text = valueText.Get()) text->text = F::GetString(stake);
}

// The layout's y grows downwards, so a highY of -30 lies above a lowY of 0.
void Chip::Activate() { gameObject().Transform().anchoredPosition.y = highY; }

void Chip::Deactivate() { gameObject().Transform().anchoredPosition.y = lowY; }

void Chip::Click() {
    if (Roulette::HasInstance()) Roulette::Instance()->ChangeChip(this);
}

void Chip::Alpha(float alpha) {
    if (platform::Image* face = image.Get()) face->color.a = alpha;
    if (platform::Text* text = valueText.Get()) text->color.a = alpha;
}
