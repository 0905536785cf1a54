#pragma once

namespace platform {
class GameObject;
}

// The tutorial's two layers: the dimming with its hole and the tutor, under
// the pop-up message so the tutor's line shows undimmed; and over everything
// the tap areas, the hint and the slot machine's text box.
class TutorialBuilder {
public:
    // Before the message layer is built.
    static platform::GameObject* BuildDim(platform::GameObject* canvas);
    // Last of the canvas.
    static void Build(platform::GameObject* canvas, platform::GameObject* dim);

private:
    static void BuildHole(platform::GameObject* field, class TutorController& tutor);
    static void BuildBlockers(platform::GameObject* field, TutorController& tutor);
    static void BuildSlotText(platform::GameObject* field, TutorController& tutor);
};
