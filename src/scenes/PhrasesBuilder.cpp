/*
 * Builds the player's speech bubble, thinking cloud and panel comment as scene objects, then hands
 * them to the controllers that run them. Both bubbles come from one helper that returns the label,
 * and the builders reach the bubble itself as the label's parent. Controllers sit on the
 * surrounding object and not on the bubble, so hiding a bubble does not switch off the code that
 * has to show it again. Both bubbles start hidden and pass a tap to their controller.
 */
#include "scenes/PhrasesBuilder.h"

#include <string>
#include <vector>

#include "phone/PhrazeController.h"
#include "phone/PlayerSpeechController.h"
#include "phone/ThinkChange.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "scenes/Palette.h"
#include "scenes/PhrasesStyle.h"
#include "scenes/UiBuilder.h"
#include "ui/MainVisualFeature.h"

using namespace platform;

namespace {

// Number of keys made for each speech list below; raising it to 4 asks for keys ending in _4 in
// all eight lists.
constexpr int SpeechVariants = 3;
constexpr int ThinkLines = 16;

const PhrasesStyle& Look() { return PhrasesStyle::Get(); }

// Counts from 1 without padding: Keys("SpeechMood50", 3) gives SpeechMood50_1, SpeechMood50_2 and
// SpeechMood50_3. A count of zero gives an empty list.
std::vector<std::string> Keys(const std::string& stem, int count, const char* separator = "_") {
    std::vector<std::string> keys;
    for (int i = 1; i <= count; ++i) keys.push_back(stem + separator + std::to_string(i));
    return keys;
}

// A rounded bubble with a tail at tailX along its lower edge; returns its label.
Text* Bubble(GameObject* parent, const std::string& name, Rect rect, float tailX, Color color,
             float fontSize, Color ink) {
    const PhrasesStyle& s = Look();
    Image* say = UiBuilder::Panel(parent, name, color, s.bubbleCorner);
    say->gameObject().Transform().SetAnchored({0, 0}, {rect.x, rect.y}, {rect.w, rect.h}, {0, 0});
    Image* tail = UiBuilder::Panel(&say->gameObject(), "Tail", color);
    tail->sprite = s.tail;
    tail->raycastTarget = false;
    // tailX serves as anchor and pivot at once, so 0 sets the tail flush left, 0.5 centres it and
    // 1 sets it flush right, without hanging over the side. The tail's top starts at the bubble's
    // lower edge and is raised by tailLift, so the two overlap.
    tail->gameObject().Transform().SetAnchored({tailX, 1}, {0, -s.tailLift}, {s.tailSize, s.tailSize}, {tailX, 0});
    Text* text = UiBuilder::Label(&say->gameObject(), "Text", "", fontSize, ink);
    // The text arrives later and its length is unknown here, so fontSize is the largest size and
    // longer lines shrink.
    text->fit = TextFit::Shrink;
    text->gameObject().Transform().Stretch(s.textInset.x, s.textInset.y, s.textInset.x, s.textInset.y);
    return text;
}

}  // namespace

void PhrasesBuilder::BuildSpeech(GameObject* lifePage) {
    const PhrasesStyle& s = Look();
    GameObject* stage = lifePage->Find("Stage");
    auto* speech = stage->AddComponent<PlayerSpeechController>();
    Text* said = Bubble(stage, "Speech", {s.speechPlace.x, s.speechPlace.y, s.speechSize.x, s.speechSize.y},
                        s.speechTailX, Palette::Bubble(), s.speechFont, Palette::Deep());
    GameObject* bubble = said->gameObject().Parent();
    auto* tap = bubble->AddComponent<Button>();
    tap->targetGraphic = bubble->GetComponent<Image>();
    tap->onClick.AddListener(tap, [speech] { speech->CloseSpeech(); });
    bubble->SetActive(false);
    speech->SpeechGO = bubble;
    speech->SpeechText = said;
    speech->cooldownMin = 3;
    speech->cooldownMax = 8;
    speech->keysHealth80 = Keys("SpeechHealth80", SpeechVariants);
    speech->keysHealth50 = Keys("SpeechHealth50", SpeechVariants);
    speech->keysHealth25 = Keys("SpeechHealth25", SpeechVariants);
    speech->keysHealth00 = Keys("SpeechHealth00", SpeechVariants);
    speech->keysMood80 = Keys("SpeechMood80", SpeechVariants);
    speech->keysMood50 = Keys("SpeechMood50", SpeechVariants);
    speech->keysMood25 = Keys("SpeechMood25", SpeechVariants);
    speech->keysMood00 = Keys("SpeechMood00", SpeechVariants);
    // Looked up once, so the feature must already be on the page when this runs.
    speech->mainVisualFeature = lifePage->GetComponent<MainVisualFeature>();

    Image* cloud = UiBuilder::Panel(stage, "Thinking", s.think, s.cloudCorner);
    cloud->raycastTarget = false;
    // Beside the head, with two puffs leading up to it.
    cloud->gameObject().Transform().SetAnchored({1, 0}, {-s.cloudFromRight.x, s.cloudFromRight.y}, s.cloudSize, {1, 0});
    // Here right is a signed offset from the stage's right edge, already negated by the loop
    // below: 40 in from the right is stored as -40.
    struct Puff {
        float right, top, size;
    };
    for (const Puff& p : {Puff{-s.bigPuffFromRight.x, s.bigPuffFromRight.y, s.bigPuffSize},
                          Puff{-s.smallPuffFromRight.x, s.smallPuffFromRight.y, s.smallPuffSize}}) {
        // A radius of half the size turns the square panel into a circle.
        Image* puff = UiBuilder::Panel(stage, "ThinkingPuff", s.think, p.size / 2);
        puff->raycastTarget = false;
        puff->gameObject().Transform().SetAnchored({1, 0}, {p.right, p.top}, {p.size, p.size}, {1, 0});
    }
    // Every line fits in two lines at this size: it changes often, and a
    // shrinking fit would measure it at every size each time.
    Text* line = UiBuilder::Label(&cloud->gameObject(), "Text", "", s.thinkFont, Palette::Slate());
    line->gameObject().Transform().Stretch(s.thinkInset.x, s.thinkInset.y, s.thinkInset.x, s.thinkInset.y);
    auto* think = cloud->gameObject().AddComponent<ThinkChange>();
    think->label = line;
    // Drops whatever the component starts with, so the list holds just the keys added below.
    think->keys.clear();
    // Pads to two digits: 9 gives Think09 and 10 gives Think10.
    for (int i = 1; i <= ThinkLines; ++i) {
        think->keys.push_back((i < 10 ? "Think0" : "Think") + std::to_string(i));
    }
    think->key5 = "Think04";
    think->delay = 7;
}

PhrazeController* PhrasesBuilder::BuildPhraze(GameObject* quickContent) {
    const PhrasesStyle& s = Look();
    auto* phraze = quickContent->AddComponent<PhrazeController>();
    // Beside the way back, over the panel's own header: it speaks for the
    // player, so it needs no tail.
    Text* text = Bubble(quickContent, "Phraze", {s.phrazePlace.x, s.phrazePlace.y, s.phrazeSize.x, s.phrazeSize.y},
                        s.phrazeTailX, Color::White(), s.phrazeFont, s.phrazeInk);
    // Replaces the inset that Bubble has just applied, so it has to come after that call.
    text->gameObject().Transform().Stretch(s.phrazeInset.x, s.phrazeInset.y, s.phrazeInset.x, s.phrazeInset.y);
    GameObject* bubble = text->gameObject().Parent();
    // Bubble makes a tail each time, so it is switched off here by name.
    bubble->Find("Tail")->SetActive(false);
    auto* tap = bubble->AddComponent<Button>();
    tap->targetGraphic = bubble->GetComponent<Image>();
    tap->onClick.AddListener(tap, [phraze] { phraze->Click(); });
    bubble->SetActive(false);
    phraze->BubbleGO = bubble;
    phraze->SayRT = bubble;
    phraze->ContentRT = quickContent;
    phraze->PhrazeText = text;
    phraze->ColorRed = s.phrazeRed;
    return phraze;
}
