#pragma once

namespace platform {
class GameObject;
}
class PhrazeController;

// The player's own voice: the daily speech bubble and the thinking line
// over the main picture, and the comment bubble of the health and mood panel.
class PhrasesBuilder {
public:
    static void BuildSpeech(platform::GameObject* lifePage);
    static PhrazeController* BuildPhraze(platform::GameObject* quickContent);
};
