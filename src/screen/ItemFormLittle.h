#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/FormState.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Graphic;
class Image;
class Slider;
class Text;
}  // namespace platform
class CustomLayoutGroup;
class Item;
class LocalizatedText;

// One item of an item tab: its picture, name, price and monthly cost, and
// whether the player holds it, may take it, or has left it behind. Items
// never had are silhouettes with their description covered. Tapping the row
// opens the item card.
class ItemFormLittle : public platform::Component {
public:
    // The row switches itself off without one.
    Item* item = nullptr;
    FormState CurrentFormState = FormState::Unknown;
    bool isVisible = true;
    // The row has no description label.
    bool specialPlace = false;

    platform::Weak<platform::Image> Icon;
    platform::Weak<LocalizatedText> Name;
    platform::Weak<LocalizatedText> Description;
    // The block of grey lines over a description not yet revealed; its
    // picture shows one to five lines, chosen by the description's height.
    platform::Weak<platform::GameObject> DescriptionHiddenRT;
    platform::Weak<platform::Image> DescriptionHiddenImage;
    std::array<std::string, 5> DescriptionHiddenSprites;
    float heightFor2 = 60;
    float heightFor3 = 100;
    float heightFor4 = 140;
    float heightFor5 = 180;

    platform::Weak<platform::Text> Price;
    platform::Weak<platform::GameObject> PriceGO;
    // Shown for an item that costs nothing to take.
    platform::Weak<platform::GameObject> FreeGO;
    platform::Weak<platform::GameObject> OwnedGO;
    platform::Weak<platform::Text> CostMonth;
    platform::Weak<platform::GameObject> UnavailableGO;
    platform::Weak<platform::GameObject> AvailableGO;
    platform::Weak<platform::GameObject> ActiveGO;
    platform::Weak<platform::Image> ButtonImage;
    std::string SpriteButtonActive = "ui/button_get_active.svg";
    std::string SpriteButtonInactive = "ui/button_get_inactive.svg";
    // The pictures that turn black on a silhouette.
    std::vector<platform::Weak<platform::Graphic>> BlackImages;
    platform::Color ColorNormal = platform::Color::White();
    platform::Color ColorBlack{0.05f, 0.08f, 0.12f, 1};
    // Cloth rows wear the player's head above the clothes.
    platform::Weak<platform::Image> HeadImage;
    // Pets unlocked by advertisements count the ones watched.
    platform::Weak<platform::Slider> adSlider;
    platform::Weak<platform::Text> adValueText;
    platform::Weak<CustomLayoutGroup> layoutGroup;

    void Initiate();
    // The current item of the row's type, or none.
    void UpdateState(const Item* current);
    void SetState(FormState state);
    void CheckButton();
    // Families are taken one step at a time.
    void SetHead();
    // The head picture for the current age and stats, found once for all rows.
    void SetHead(const std::string& head);
    void ClickButton();
    void ClickForm();
    void SetVisible(bool visible);
    // Whether the description shows (the card reveals what the row does).
    bool IsDescriptionShown() const { return isVisible; }

    // The picture of the covering block for a description of that height.
    static int HiddenLines(float height, float for2, float for3, float for4, float for5);
    // Sizes a covering block to its description, line for line, with the
    // picture of that many lines; the row and the card share it.
    static void CoverDescription(platform::GameObject* block, platform::Image* picture,
                                 const std::array<std::string, 5>& sprites,
                                 const std::array<float, 4>& heightsFor2To5,
                                 LocalizatedText* description);

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool IsAdItem() const;
    bool IsAdAvailable() const;
    bool IsGoneFamily() const;
    void ShowPrice();
    void ShowPicture();
    void ShowAdCounter();
    void SizeHiddenBlock();
    void Relayout();
    bool IsMeasured();
    platform::Routine RelayoutWhenMeasuredC();
};
