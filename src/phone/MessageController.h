#pragma once

#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "economy/Stat.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "shell/LocalizeType.h"

namespace platform {
class LazyClip;
class GameObject;
class Image;
class Text;
}  // namespace platform
struct LocalizationTextRecord;

// The game screen's one pop-up message, a speech bubble that pops in and fades
// out, and the parrot's bubble beside it. A new message replaces the shown one.
class MessageController : public platform::Component {
public:
    // The enabled controller of the scene, or null when there is none.
    static MessageController* Instance() { return instance_.Get(); }

    // The pop-up: the object shown and hidden, its bubble (body and tail
    // share one colour) and its label.
    platform::Weak<platform::GameObject> MessageGO;
    platform::Weak<platform::Image> SayImage;
    platform::Weak<platform::Image> SayTailImage;
    platform::Weak<platform::Text> MessageText;
    float maxTextWidth = 700;
    float minSayWidth = 200;
    float AddSayWidth = 60;
    float AddSayHeight = 50;
    std::vector<std::string> keysHealth25;
    std::vector<std::string> keysHealth50;
    std::vector<std::string> keysMood25;
    std::vector<std::string> keysMood50;
    // One of them plays with each message.
    std::vector<std::shared_ptr<platform::LazyClip>> clip;
    platform::Vec2 scale0{0.2f, 0.2f};
    platform::Vec2 scale1{1.1f, 1.1f};
    platform::Vec2 scale2{0.95f, 0.95f};
    platform::Vec2 scale3{1, 1};
    float t1 = 0.12f;
    float t2 = 0.08f;
    float t3 = 0.06f;
    float maxT = 0.3f;
    float ParrotCooldown = 20;
    // The parrot's bubble, sized by the same rule with its own values.
    platform::Weak<platform::GameObject> ParrotGO;
    platform::Weak<platform::Image> ParrotSayImage;
    platform::Weak<platform::Text> ParrotText;
    float ParrotMaxTextWidth = 600;
    float ParrotMinSayWidth = 160;
    float ParrotAddSayWidth = 50;
    float ParrotAddSayHeight = 40;
    // Whether the player owns a parrot; the scene wires it to the catalogue.
    std::function<bool()> hasParrot;

    // The parrot phrases not yet said in the current cycle.
    std::vector<int> availableParrotNumbers;
    static constexpr int ParrotPhrazeCount = 67;

    // Shows an already localized text; an empty one only hides the shown one.
    void ShowMessage(const std::string& text, bool fromTutor);
    // Shows the text of a key; while shown it follows a language change.
    void ShowMessageKey(const std::string& key, LocalizeType table = LocalizeType::None);
    void ShowMessage(const LocalizationTextRecord& record, bool fromTutor);
    // The message for health or mood falling below a half or a quarter.
    void ShowMessage(Stat stat, float lastValue, float newValue);
    // A random comment key for the current level of health or mood.
    static std::string GetKeyMessage(Stat stat, bool all);

    void CloseMessage();
    // Closes the pop-up only while it shows exactly this text.
    void CheckMessage(const std::string& text);
    bool isActive() const;

    void OpenMessageParrot();
    void CloseMessageParrot();
    bool isActiveParrot() const;

protected:
    void OnEnable() override;

private:
    struct Sizes {
        float maxTextWidth;
        float minSayWidth;
        float addSayWidth;
        float addSayHeight;
    };
    static void Size(platform::Text* text, platform::Image* say, Sizes sizes);
    void SetColors(platform::Color say, platform::Color text);
    void SetTappable(bool tappable);
    void ShowRandomKey(const std::vector<std::string>& keys);
    void Relocalize();
    bool HasParrot() const { return hasParrot && hasParrot(); }
    int TakeParrotNumber();

    platform::Routine OpenC();
    platform::Routine CloseC();
    platform::Routine ParrotTimerC();
    platform::Routine ParrotOpenC();

    static inline platform::Weak<MessageController> instance_;

    platform::Color colorSay;
    platform::Color colorText;
    platform::Color colorSayT;
    platform::Color colorTextT;
    platform::RoutineHandle openRoutine_;
    platform::RoutineHandle closeRoutine_;
    platform::RoutineHandle parrotTimerRoutine_;
    platform::RoutineHandle parrotOpenRoutine_;
    // The keys of the texts shown, empty for a text given as it is.
    std::string shownKey_;
    LocalizeType shownTable_ = LocalizeType::None;
    std::string parrotKey_;
};
