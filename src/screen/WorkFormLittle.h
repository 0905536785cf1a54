#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/FormState.h"
#include "platform/events/Connection.h"
#include "platform/render/Geometry.h"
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
class SliderCustom;
class Work;

// One main or side work on the work tab: its pay, its months of experience
// on an animated bar, and whether the player holds it, can take it or has
// left it behind. Tapping it opens the item card.
class WorkFormLittle : public platform::Component {
public:
    // The least fill an experience bar shows.
    static constexpr float MIN_ValueSlider = 0.15f;

    // The row switches itself off without one.
    Work* work = nullptr;
    FormState currentFormState = FormState::Unknown;

    platform::Weak<platform::Image> Icon;
    platform::Weak<LocalizatedText> Name;
    platform::Weak<platform::Text> Salary;
    platform::Weak<platform::Slider> ExpSlider;
    platform::Weak<platform::Text> ExpText;
    platform::Weak<platform::Text> ExpText2;
    platform::Weak<platform::GameObject> UnavailableGO;
    platform::Weak<platform::GameObject> AvailableGO;
    platform::Weak<platform::GameObject> ActiveGO;
    platform::Weak<platform::GameObject> PastGO;
    platform::Weak<SliderCustom> sliderCustom;
    // The salary label's colour, and its colour while the pay is doubled.
    platform::Color ColorNormal = platform::Color::White();
    platform::Color ColorBuffed{0.45f, 0.9f, 0.55f, 1};
    // The icon of a work the catalogue gives no picture of.
    std::string DefaultSprite;

    void UpdateState();
    void SetState(FormState state);
    void CheckButton();
    // CheckButton now, or once at the end of the refresh batch in force.
    void MarkButtonStale();
    void CheckRequirement();
    void CheckBuffed();
    void SetSlider();
    void ClickForm();

    // The bar's fill for the months worked, before the least fill is applied.
    static float ExperienceShare(const Work& work);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static constexpr unsigned RequirementPart = 1;
    static constexpr unsigned SliderPart = 2;
    static constexpr unsigned BuffedPart = 4;

    static std::vector<WorkFormLittle*>& Listening();
    static std::vector<platform::Connection>& Relays();
    static void ConnectRelays();
    static void MarkListening(unsigned parts);
    void Refresh(unsigned parts);
    bool IsBuffed() const;
    std::string WorkSprite() const;

    // The boost look last shown, and for which salary: the same look is not
    // written again on every check.
    struct BuffLook {
        bool buffed;
        int salary;
        bool operator==(const BuffLook&) const = default;
    };
    std::optional<BuffLook> shownLook_;
    ScreenRefresh::Marks stale_{[this](unsigned parts) { Refresh(parts); }};
};
