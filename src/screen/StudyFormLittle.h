#pragma once

#include <string>

#include "economy/FormState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "screen/ScreenRefresh.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform
class LocalizatedText;
class RTSizeController;
class Study;

// One course on the study tab: its fee, the months left, whether it can be
// taken now, and the advertisement that counts as one month of study.
class StudyFormLittle : public platform::Component {
public:
    // When on, a completed course leaves the list instead of showing its
    // completed look. Nothing in the game turns it on.
    static inline bool needDisableOnComplite = false;

    // The row switches itself off without one.
    Study* study = nullptr;
    FormState currentFormState = FormState::Unknown;

    platform::Weak<platform::Image> Icon;
    platform::Weak<LocalizatedText> Name;
    platform::Weak<LocalizatedText> Description;
    platform::Weak<platform::GameObject> MonthGO;
    platform::Weak<platform::Text> Month;
    platform::Weak<platform::Text> CostMonth;
    // The take button, offered while the course is still ahead.
    platform::Weak<platform::GameObject> GetGO;
    platform::Weak<platform::GameObject> AdButton;
    platform::Weak<platform::GameObject> UnavailableGO;
    platform::Weak<platform::GameObject> AvailableGO;
    platform::Weak<platform::GameObject> ActiveGO;
    platform::Weak<platform::GameObject> CompleteGO;
    platform::Weak<platform::Image> ButtonGetImage;
    std::string SpriteActive = "ui/button_get_active.svg";
    std::string SpriteInactive = "ui/button_get_inactive.svg";
    platform::Weak<platform::Slider> ExpSlider;
    platform::Weak<RTSizeController> sizeController;
    // The icon of a course the catalogue gives no picture of.
    std::string DefaultSprite;

    void CheckButton();
    void SetState(FormState state);
    void CheckAdReady();
    void SetAdForTutor();
    // With needAd, asks for the study advertisement; without it the course
    // is finished at once (for the cheat and the tutorial), without saving.
    void ClickAdButton(bool needAd);
    // The watched advertisement has added its month: show it.
    void AdComplete();
    void ClickForm();

    // Ordinary course: money for one month's fee and the needed course done.

protected:
    void OnEnable() override;
    void Start() override;

private:
    void CheckPremium();
    void CheckOrdinary();

    ScreenRefresh::Marks stale_{[this](unsigned) { CheckButton(); }};
};
