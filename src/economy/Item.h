#pragma once

#include <array>
#include <string>

#include "economy/ItemType.h"
#include "platform/render/Geometry.h"

// One purchasable thing of the catalogue: its fixed data and whether this
// life ever took it.
class Item {
public:
    ItemType itemType = ItemType::Cloth;
    // The catalogue key ("03"); the common key adds the type in front.
    std::string key;
    // Picture position in the registry's list of the type (the premium list
    // for a premium item); -1 is the type's default picture.
    int index = -1;
    bool isPremium = false;
    // Placement within the shared map picture, for items without a picture.
    platform::Vec2 mapPosition{};
    std::array<float, 3> mapScale{1, 1, 1};
    // The price paid once; 0 takes the item for free.
    float cost = 0;
    int costMonth = 0;
    // The rank within the type; for pets also the strength of their relief.
    float power = 0;
    bool hasGetKey = false;
    bool hasSpecialGetKey = false;
    std::string specialGetKey;
    // Unlocked by watching rewarded advertisements instead of paying.
    bool ByAds = false;

    // Per life.
    bool isReached = false;

    // The price as a whole number, cut towards zero.
    int Cost() const { return static_cast<int>(cost); }

    std::string CommonKey() const;
    std::string nameKey() const { return CommonKey() + "Name"; }
    std::string descriptionKey() const { return CommonKey() + "Description"; }
    std::string textGetKey() const;
};

// The rank order of two items of one type: an absent item is below any
// other. Items of different types throw std::logic_error.
bool ItemGreater(const Item* a, const Item* b);
