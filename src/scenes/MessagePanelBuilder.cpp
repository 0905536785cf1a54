#include "scenes/MessagePanelBuilder.h"

#include "sound/SoundBank.h"

#include <string>
#include <vector>

#include "economy/ItemsController.h"
#include "platform/widgets/Button.h"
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
// The message hangs below the page titles, its tail up, between the back
// buttons at the left edge and the column of row buttons at the right; the
// close cross and the button of a card stay clear too. The parrot speaks
// from its perch low on the right.
constexpr float MessageTop = 560;
constexpr float MessageLeft = 140;
constexpr float MessageTailX = 0.22f;
constexpr Vec2 ParrotTailPoint{-60, 1640};

const Color SayColor = Color::FromHex("#FFF8E7");
const Color ParrotSayColor = Color::FromHex("#DDF6C8");
const Color ParrotTextColor = Color::FromHex("#1E4D2B");

struct BubbleLook {
    std::string name;
    std::string tailSprite;
    float tailX;
    bool tailUp;
    Color say;
    Color ink;
    float fontSize;
};

struct BubbleParts {
    GameObject* object;
    Image* say;
    Image* tail;
    Text* text;
    Button* button;
};

// A bubble whose pivot sits where the tail meets it, so it grows out of the
// tail; the text box and the body are sized by the controller. The body is
// a button: a tap on it closes the bubble instead of reaching what it covers.
BubbleParts Bubble(GameObject* layer, const BubbleLook& look, Vec2 anchor, Vec2 place) {
    GameObject* object = layer->CreateChild(look.name);
    object->Transform().Stretch();
    Image* body = UiBuilder::Panel(object, "Say", look.say, SayCorner);
    const Vec2 pivot{anchor.x, look.tailUp ? 0.0f : 1.0f};
    body->gameObject().Transform().SetAnchored(anchor, place, {300, 120}, pivot);
    auto* button = body->gameObject().AddComponent<Button>();
    button->targetGraphic = body;
    Image* tail = UiBuilder::Panel(&body->gameObject(), "Tail", look.say);
    tail->sprite = look.tailSprite;
    tail->raycastTarget = false;
    const float edge = look.tailUp ? 0.0f : 1.0f;
    tail->gameObject().Transform().SetAnchored(
        {look.tailX, edge}, {0, look.tailUp ? TailOverlap : -TailOverlap}, {TailSize, TailSize},
        {look.tailX, 1 - edge});
    Text* text = UiBuilder::Label(&body->gameObject(), "Text", "", look.fontSize, look.ink);
    text->raycastTarget = false;
    text->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {100, 40});
    object->SetActive(false);
    return {object, body, tail, text, button};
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
    const BubbleLook look{"Message", "ui/bubble_tail_up.svg", MessageTailX, true,
                          SayColor,  Palette::Deep(),          MessageFontSize};
    const BubbleParts parts = Bubble(layer, look, {0, 0}, {MessageLeft, MessageTop + TailSize - TailOverlap});
    parts.button->onClick.AddListener(&messages, [&messages] { messages.CloseMessage(); });
    messages.MessageGO = parts.object;
    messages.SayImage = parts.say;
    messages.SayTailImage = parts.tail;
    messages.MessageText = parts.text;
    messages.maxTextWidth = 560;
    messages.minSayWidth = 260;
    messages.AddSayWidth = 80;
    messages.AddSayHeight = 70;
}

void MessagePanelBuilder::BuildParrot(GameObject* layer, MessageController& messages) {
    const BubbleLook look{"Parrot",       "ui/bubble_tail_right.svg", 0.8f, false,
                          ParrotSayColor, ParrotTextColor,            ParrotFontSize};
    const BubbleParts parts =
        Bubble(layer, look, {1, 0}, ParrotTailPoint + Vec2{0, -TailSize + TailOverlap});
    parts.button->onClick.AddListener(&messages, [&messages] { messages.CloseMessageParrot(); });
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
