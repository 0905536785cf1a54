#pragma once

namespace platform {
class GameObject;
}
class MessageController;

// The pop-up message and the parrot's bubble of the game screen: speech
// bubbles with tails, laid over the screen without catching its taps, and
// the controller that drives them with its tuning and threshold keys.
class MessagePanelBuilder {
public:
    // Builds onto the canvas; add it after the screen's panels so the bubbles
    // are drawn over them.
    static MessageController* Build(platform::GameObject* canvas);

private:
    static void BuildMessage(platform::GameObject* layer, MessageController& messages);
    static void BuildParrot(platform::GameObject* layer, MessageController& messages);
    static void SetKeys(MessageController& messages);
};
