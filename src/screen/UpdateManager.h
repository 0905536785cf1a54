#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "economy/ItemType.h"
#include "platform/events/Event.h"
#include "platform/render/Geometry.h"
#include "screen/ScreenRefresh.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class CustomLayoutGroup;
class Item;
class ItemFormLittle;
class Study;
class Work;
class StudyFormLittle;
class WorkFormLittle;
class WorkSectionController;

// Keeps the game screen in step with the life: a change marks the offer rows
// of that kind, the pictures of what the player owns, the month's balance
// forecast or the career sections of the work tab stale, and they refresh
// once for a whole batch of changes (see ScreenRefresh).
class UpdateManager : public Singleton<UpdateManager> {
public:
    platform::Weak<platform::Text> ProfitText;
    platform::Weak<platform::Text> ExpansesText;
    platform::Weak<platform::Text> BalanceText;
    platform::Color colorProfitWorkTime{1, 0.62f, 0.25f, 1};
    platform::Color colorBalancePositive{0.25f, 0.75f, 0.5f, 1};
    platform::Color colorBalanceNegative{0.9f, 0.34f, 0.42f, 1};

    using Images = std::vector<platform::Weak<platform::Image>>;
    Images HeadImages;
    Images ClothImages;
    Images CarImages;
    Images HomeImages;
    Images FoodImages;
    Images FamilyImages;
    Images CatImages;
    Images DogImages;

    platform::Weak<platform::GameObject> CurrentWorkSectionGO;
    platform::Weak<platform::Image> CurrentWorkSectionSplash;
    platform::Weak<CustomLayoutGroup> CustomVerticalLayoutWork;
    // s1 to s7, in section order.
    std::vector<platform::Weak<WorkSectionController>> WorkSectionControllers;

    using ItemForms = std::vector<platform::Weak<ItemFormLittle>>;
    ItemForms ClothForms;
    ItemForms CarForms;
    ItemForms HomeForms;
    ItemForms FoodForms;
    ItemForms FamilyForms;
    ItemForms CatForms;
    ItemForms DogForms;
    ItemForms ParrotForms;
    std::vector<platform::Weak<WorkFormLittle>> WorkForms;
    std::vector<platform::Weak<StudyFormLittle>> StudyForms;

    // Shown until a premium pet arrives: the first is then hidden, the
    // second destroyed.
    std::vector<platform::Weak<platform::GameObject>> CatGOs;
    std::vector<platform::Weak<platform::GameObject>> DogGOs;

    void SetBalanceUI();
    void SetSection();

    // The offer rows of an item type (the parrot's for a code outside the
    // enumeration).
    ItemForms& FormsOf(ItemType type);
    // The row of an item or a study on the screen, or null.
    static platform::GameObject* RowOf(ItemType type, const Item* item);
    static platform::GameObject* RowOf(const Study* study);
    static WorkFormLittle* RowOf(const Work* work);

    // "+1K", "-300", "0": a signed amount as the balance panel writes it.
    static std::string Signed(long long amount, const char* plus);

protected:
    void OnEnable() override;

private:
    // The stale parts: one bit per item type (its rows; for the costed types
    // also its pictures and the premium pet rule), then the rest.
    static constexpr unsigned WorkRows = 1u << 8;
    static constexpr unsigned Balance = 1u << 9;
    static constexpr unsigned Money = 1u << 10;
    static constexpr unsigned Head = 1u << 11;
    static constexpr unsigned AdPets = 1u << 12;
    // Every part of every work row, their months and buttons.
    static constexpr unsigned WorkRowTexts = 1u << 13;
    static unsigned ItemPart(ItemType type);

    // Each kind's rows, pictures (none for the parrot) and hub event, in one
    // table by ItemType.
    struct Kind {
        ItemForms UpdateManager::*forms;
        Images UpdateManager::*images;
        platform::EventSource<>* changed;
    };
    static const Kind& KindOf(ItemType type);

    void Refresh(unsigned parts);
    Images& ImagesOf(ItemType type);
    void OnItemChanged(ItemType type);
    void UpdateItemRows(ItemType type);
    void SetPictures(ItemType type);
    void PremiumPetRule(ItemType type);
    void OnWorkChanged();
    void OnMoneyChanged();
    void MarkWorkRows();
    void OnHeadChanged();
    void OnAdCompleted();
    void SetSplash(int best);
    WorkSectionController* Section(int index) const;

    static void SetPicture(Images& images, const std::string& sprite);

    ScreenRefresh::Marks stale_{[this](unsigned parts) { Refresh(parts); }};
};
