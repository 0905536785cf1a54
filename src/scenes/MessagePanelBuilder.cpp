#include "scenes/MessagePanelBuilder.h"

#include "sound/SoundBank.h"

#include <string>
#include <vector>

#include "economy/ItemsController.h"
#include "phone/MessageController.h"
#include "platform/widgets/Button.h"
#include "scenes/MessageStyle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

// The message hangs below the page titles, its tail up, between the back
// buttons at the left edge and the column of row buttons at the right; the
// close cross and the button of a card stay clear too. The parrot speaks
// from its perch low on the right. The tail tucks under the bubble's edge so
// no seam shows between them.
const MessageStyle& Look() { return MessageStyle::Get(); }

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
    const MessageStyle& s = Look();
    GameObject* object = layer->CreateChild(look.name);
    object->Transform().Stretch();
    Image* body = UiBuilder::Panel(object, "Say", look.say, s.sayCorner);
    const Vec2 pivot{anchor.x, look.tailUp ? 0.0f : 1.0f};
    body->gameObject().Transform().SetAnchored(anchor, place, s.startSize, pivot);
    auto* button = body->gameObject().AddComponent<Button>();
    button->targetGraphic = body;
    Image* tail = UiBuilder::Panel(&body->gameObject(), "Tail", look.say);
    tail->sprite = look.tailSprite;
    tail->raycastTarget = false;
    const float edge = look.tailUp ? 0.0f : 1.0f;
    tail->gameObject().Transform().SetAnchored({look.tailX, edge}, {0, look.tailUp ? s.tailOverlap : -s.tailOverlap},
                                               {s.tailSize, s.tailSize}, {look.tailX, 1 - edge});
    Text* text = UiBuilder::Label(&body->gameObject(), "Text", "", look.fontSize, look.ink);
    text->raycastTarget = false;
    text->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.textStartSize);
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
    const MessageStyle& s = Look();
    const BubbleLook look{"Message",         s.messageTail,   s.messageTailX, true,
                          Palette::Bubble(), Palette::Deep(), s.messageFont};
    const BubbleParts parts = Bubble(layer, look, {0, 0}, {s.messageLeft, s.messageTop + s.tailSize - s.tailOverlap});
    parts.button->onClick.AddListener(&messages, [&messages] { messages.CloseMessage(); });
    messages.MessageGO = parts.object;
    messages.SayImage = parts.say;
    messages.SayTailImage = parts.tail;
    messages.MessageText = parts.text;
    messages.maxTextWidth = s.messageMaxTextWidth;
    messages.minSayWidth = s.messageMinWidth;
    messages.AddSayWidth = s.messageAddWidth;
    messages.AddSayHeight = s.messageAddHeight;
}

void MessagePanelBuilder::BuildParrot(GameObject* layer, MessageController& messages) {
    const MessageStyle& s = Look();
    const BubbleLook look{"Parrot", s.parrotTail, s.parrotTailX, false, s.parrotSay, s.parrotText, s.parrotFont};
    const BubbleParts parts =
        Bubble(layer, look, {1, 0}, Vec2{-s.parrotTailRight, s.parrotTailTop - s.tailSize + s.tailOverlap});
    parts.button->onClick.AddListener(&messages, [&messages] { messages.CloseMessageParrot(); });
    messages.ParrotGO = parts.object;
    messages.ParrotSayImage = parts.say;
    messages.ParrotText = parts.text;
    messages.ParrotMaxTextWidth = s.parrotMaxTextWidth;
    messages.ParrotMinSayWidth = s.parrotMinWidth;
    messages.ParrotAddSayWidth = s.parrotAddWidth;
    messages.ParrotAddSayHeight = s.parrotAddHeight;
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
