#pragma once

#include <array>
#include <string>

#include "core/Singleton.h"
#include "platform/events/Connection.h"
#include "platform/events/OwnedEvent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "tutorial/TutorBook.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

// Leads a new life through its first steps: the tutor's lines, the screen
// dimmed around a hole over the control to use, a tap hint at it. While a
// step is on screen other pop-ups, phone events and the back key wait.
class TutorController : public Singleton<TutorController> {
public:
    // The layer over everything (tap areas, hint, slot text box) and the
    // dimming under the pop-up, so the tutor's line shows undimmed.
    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> DimGO;
    platform::Weak<platform::GameObject> LightBlindGO;
    platform::Weak<platform::GameObject> GoalGO;
    platform::Weak<platform::GameObject> GoalVoidGO;
    platform::Weak<platform::GameObject> SlotTextGO;
    platform::Weak<platform::Text> SlotText;
    platform::Weak<platform::GameObject> Man;
    platform::Weak<platform::GameObject> TapGO;
    platform::Weak<platform::GameObject> TransparentGO;
    platform::Weak<platform::GameObject> FullBlackGO;
    platform::Weak<platform::GameObject> FullGO;
    platform::Weak<platform::GameObject> PartGO;
    // Above, below, left and right of the hole.
    std::array<platform::Weak<platform::Image>, 4> Images;

    bool isActive = true;
    bool needNext = false;
    Tutor* tutorBuffer = nullptr;

    // How long a step waits for a control that is not there or cannot be used.
    static constexpr float MissingTargetSeconds = 3;

    static inline bool NeedShowTutor = true;
    static inline platform::OwnedEvent<TutorController> TutorialStepComplete;
    // A chain's lesson is learnt, with the chain's name, for the analytics report.
    static inline platform::OwnedEvent<TutorController, const std::string&> TutorialComplete;

    static bool IsTutorialNow();
    static bool CanDebaffFood();
    static void ResetClassState();

    void ShowTutor(Tutor* step);
    void StartTutor();
    void CheckSlot();
    bool IsSomethingDisturb() const;

    void ClickNext();
    void ClickButtonPart();
    void ClickButtonBlackSide();
    void ClickButtonFullBlack();
    void ClickButtonFullTransparent();
    void ClickButtonFull();

    const TutorBook& Book() const { return book_; }
    // The path a player taps to go on: the control under the hole, else the
    // tap area shown; empty while no step waits for a tap.
    std::string TargetPath() const;
    // The key of the line on screen, empty when none.
    const std::string& LineKey() const { return lineKey_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool Learnt(const Tutor& step) const;
    // Only a step finished by the player is reported; a skipped one is not.
    void Complete(Tutor& step, bool report);
    void CloseMessage() const;
    void HideLayer();
    void SetDim(float alpha);
    void PlaceHole();
    void ListenToTarget();
    void GiveUpOnAMissingTarget();
    void HideBlockers();
    void Enter(Tutor& step);
    void Reveal(const Tutor& step);
    void Finish(const Tutor& step);
    void ShowLine(const Tutor& step, const std::string& key);
    platform::Routine RunC(Tutor* step);

    TutorBook book_;
    platform::RoutineHandle running_;
    // Set when a step has ended: the next is shown on the next frame, out of
    // the sequence that ended.
    bool pendingShow_ = false;
    Tutor* pendingStep_ = nullptr;
    bool placed_ = false;
    float missingFor_ = 0;
    std::string lineKey_;
    platform::Weak<platform::Button> targetButton_;
    platform::Connection targetClick_;
};
