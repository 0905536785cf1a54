#include "scenes/MessagePanelBuilder.h"

#include "shell/SoundBank.h"

#include <string>
#include <vector>

#include "economy/ItemsController.h"
#include "phone/MessageController.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

constexpr float SayCorner = 44;
constexpr float TailSize = 84;
// The tail tucks under the bubble's edge so no seam shows between them.
constexpr float TailOverlap = 6;
constexpr float MessageFontSize = 46;
constexpr float ParrotFontSize = 40;
// Where the bubbles' tails point: the player's picture and the parrot's perch.
constexpr Vec2 MessageTailPoint{0, 900};
constexpr Vec2 ParrotTailPoint{-60, 1240};

const Color SayColor = Color::FromHex("#FFF8E7");
const Color ParrotSayColor = Color::FromHex("#DDF6C8");
const Color ParrotTextColor = Color::FromHex("#1E4D2B");

struct BubbleParts {
    GameObject* object;
    Image* say;
    Image* tail;
    Text* text;
};

// A bubble whose pivot sits where the tail meets it, so it grows out of the
// tail; the text box and the body are sized by the controller.
BubbleParts Bubble(GameObject* layer, const std::string& name, Vec2 anchor, Vec2 point,
                   Vec2 pivot, const std::string& tailSprite, float tailX, Color say, Color ink,
                   float fontSize) {
    GameObject* object = layer->CreateChild(name);
    object->Transform().Stretch();
    Image* body = UiBuilder::Panel(object, "Say", say, SayCorner);
    body->raycastTarget = false;
    body->gameObject().Transform().SetAnchored(anchor, point, {300, 120}, pivot);
    Image* tail = UiBuilder::Panel(&body->gameObject(), "Tail", say);
    tail->sprite = tailSprite;
    tail->raycastTarget = false;
    tail->gameObject().Transform().SetAnchored({tailX, 1}, {0, -TailOverlap}, {TailSize, TailSize},
                                               {tailX, 0});
    Text* text = UiBuilder::Label(&body->gameObject(), "Text", "", fontSize, ink);
    text->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {100, 40});
    object->SetActive(false);
    return {object, body, tail, text};
}

std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) keys.push_back(stem + std::to_string(i));
    return keys;
}

}  // namespace

MessageController* MessagePanelBuilder::Build(GameObject* canvas) {
    GameObject* layer = canvas->CreateChild("Messages");
    layer->Transform().Stretch();
    // Wired while asleep: the controller takes its colours when it wakes.
    layer->SetActive(false);
    auto* messages = layer->AddComponent<MessageController>();
    BuildMessage(layer, *messages);
    BuildParrot(layer, *messages);
    SetKeys(*messages);
    layer->SetActive(true);
    return messages;
}

void MessagePanelBuilder::BuildMessage(GameObject* layer, MessageController& messages) {
    const BubbleParts parts = Bubble(layer, "Message", {0.5f, 0},
                                     MessageTailPoint + Vec2{0, -TailSize + TailOverlap}, {0.5f, 1},
                                     "ui/bubble_tail_left.svg", 0.5f, SayColor, Palette::Deep(),
                                     MessageFontSize);
    messages.MessageGO = parts.object;
    messages.SayImage = parts.say;
    messages.SayTailImage = parts.tail;
    messages.MessageText = parts.text;
    messages.maxTextWidth = 760;
    messages.minSayWidth = 260;
    messages.AddSayWidth = 80;
    messages.AddSayHeight = 70;
}

void MessagePanelBuilder::BuildParrot(GameObject* layer, MessageController& messages) {
    const BubbleParts parts = Bubble(layer, "Parrot", {1, 0},
                                     ParrotTailPoint + Vec2{0, -TailSize + TailOverlap}, {1, 1},
                                     "ui/bubble_tail_right.svg", 0.8f, ParrotSayColor,
                                     ParrotTextColor, ParrotFontSize);
    messages.ParrotGO = parts.object;
    messages.ParrotSayImage = parts.say;
    messages.ParrotText = parts.text;
    messages.ParrotMaxTextWidth = 540;
    messages.ParrotMinSayWidth = 200;
    messages.ParrotAddSayWidth = 64;
    messages.ParrotAddSayHeight = 56;
    messages.ParrotCooldown = 25;
    messages.hasParrot = [] {
        return ItemsController::HasInstance() && ItemsController::CurrentParrot() != nullptr;
    };
}

void MessagePanelBuilder::SetKeys(MessageController& messages) {
    messages.clip = {SoundBank::Get().messagePop};
    constexpr int Variants = 3;
    messages.keysHealth25 = Numbered("HealthDown25_", Variants);
    messages.keysHealth50 = Numbered("HealthDown50_", Variants);
    messages.keysMood25 = Numbered("MoodDown25_", Variants);
    messages.keysMood50 = Numbered("MoodDown50_", Variants);
}
