#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "economy/FormState.h"
#include "economy/Requirement.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "screen/ScreenRefresh.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Template;
class Text;
}  // namespace platform
class CustomLayoutGroup;
class Item;
class ItemFormLittle;
class LocalizatedText;
class RequirementForm;
class Study;
class StudyFormLittle;
class Work;
class WorkFormLittle;

// The item card: one item, work or study in detail, with its requirements
// marked met or unmet and the one button that buys, takes or enrols. It
// stays open after the choice and follows every change while shown.
class ItemFormBig : public Singleton<ItemFormBig> {
public:
    // What is shown; at most one is set while the card is open.
    Item* ItemBuffer = nullptr;
    Work* WorkBuffer = nullptr;
    Study* StudyBuffer = nullptr;
    // Shown for every car: the catalogue's items carry no requirement.
    Requirement requirementForCar;
    std::vector<platform::Weak<RequirementForm>> requirementForms;
    // True during the frame of the opening sequence.
    bool isShowing = false;
    // The look SetButton last gave the button.
    FormState buttonState = FormState::Unknown;

    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> ContentRT;
    // The card's backdrop, a rounded plate: its colour marks a premium entry.
    platform::Weak<platform::Image> BackImage;
    platform::Color ColorBackNormal{0.106f, 0.208f, 0.314f, 1};
    platform::Color ColorBackPremium{0.29f, 0.22f, 0.08f, 1};
    platform::Weak<platform::GameObject> SplashGO;
    platform::Weak<platform::Image> Splash;
    platform::Weak<LocalizatedText> Name;
    platform::Weak<LocalizatedText> Description;
    platform::Weak<platform::GameObject> DescriptionHiddenGO;
    platform::Weak<platform::Image> DescriptionHiddenImage;
    std::array<std::string, 5> DescriptionHiddenSprites;
    float heightFor2 = 60;
    float heightFor3 = 100;
    float heightFor4 = 140;
    float heightFor5 = 180;
    platform::Weak<platform::Text> Cost;
    platform::Weak<platform::GameObject> CostPlus;
    platform::Weak<platform::GameObject> CostGO;
    platform::Weak<platform::Text> CostMonth;
    platform::Weak<platform::GameObject> PurchasedGO;
    platform::Weak<platform::GameObject> GetTextGO;
    platform::Weak<platform::Button> ButtonGet;
    // The take look's face, green while the button takes the entry.
    platform::Weak<platform::Image> ButtonGetImage;
    std::string SpriteButtonActive = "ui/button_get_active.svg";
    std::string SpriteButtonInactive = "ui/button_get_inactive.svg";
    platform::Weak<platform::GameObject> ButtonGetGO;
    platform::Weak<platform::GameObject> ButtonActiveGO;
    // The plain plate's caption, shown only for a step left behind.
    platform::Weak<platform::GameObject> ButtonPastGO;
    platform::Weak<platform::GameObject> RequirementsParent;
    // The requirement line each opening copies.
    std::shared_ptr<const platform::Template> RequirementTemplate;
    platform::Color ColorNormal = platform::Color::White();
    platform::Color ColorBad{0.9f, 0.34f, 0.42f, 1};
    platform::Color ColorItemReached = platform::Color::White();
    platform::Color ColorItemNotReached{0.05f, 0.08f, 0.12f, 1};
    platform::Weak<CustomLayoutGroup> layoutGroup;

    bool isActive() const;
    void Show(ItemFormLittle* row);
    void Show(WorkFormLittle* row);
    void Show(StudyFormLittle* row);
    void CheckPremium(const Item* item);
    void CheckPremium(const Study* study);
    void ClickClose();
    void CheckButton();
    void SetButton(FormState state);
    void ClickGet();
    void LocalizateTexts();

    // Whether the button takes the entry now.
    bool IsButtonEnabled() const;

protected:
    void OnEnable() override;

private:
    void StopClosing();
    void StartOpening();
    void RevealDescription(bool reveal);
    void ShowLargePicture(const std::string& sprite);
    void ShowItemPrices(const Item& item);
    void ShowMonth(const std::string& text);
    void HidePrice();
    void ClearBuffers();
    void BuildRequirement();
    void BuildRequirementLines();
    RequirementForm* AddLine();
    bool IsPremiumShown() const;
    FormState CheckItemButton(bool& enabled, bool& reveal);
    FormState CheckStudyButton(bool& enabled, bool& reveal);
    FormState CheckWorkButton(bool& enabled, bool& reveal);
    bool MarkRequirements() const;
    static std::optional<bool> IsMet(const RequirementForm& line);
    void SizeHiddenBlock();
    platform::Routine ShowC();
    platform::Routine HideC();

    Requirement RequirementBuffer;
    platform::RoutineHandle showing_;
    platform::RoutineHandle closing_;
    ScreenRefresh::Marks stale_{[this](unsigned) { CheckButton(); }};
};
