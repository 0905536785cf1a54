#pragma once

#include <filesystem>
#include <string>

#include "core/Singleton.h"
#include "economy/Item.h"
#include "economy/ItemType.h"
#include "persistence/ArtPictures.h"

// The one registry of pictures both scenes draw from. It keeps no game
// state: the instance takes the pictures loaded from data/art/registry.json
// when it becomes the instance, and every lookup reads the instance.
class ArtController : public Singleton<ArtController>, public ArtPictures {
public:
    static constexpr int HeadStates = 6;

    // Loads data/art/registry.json; every path must name a file below the
    // folder that holds the registry. A problem throws platform::DataError.
    static void LoadRegistry();
    static void LoadRegistry(const std::filesystem::path& file);
    static const ArtPictures& Loaded();

    // 0 below 35 years, 1 up to 59, 2 from 60 on.
    static int AgeGroup(int age);
    static int HeadState(float health, float mood, bool onlyHappy);

    static std::string GetHead(int age, float health, float mood, bool onlyHappy);
    static std::string GetHead(int ageType, int spriteType);
    // Cloth, car, cat and dog positions past the regular list go on into the
    // premium list, as the stored current indices count them.
    static std::string GetSprite(ItemType type, int index);
    static std::string GetPremiumSprite(ItemType type, int index);
    static std::string GetSprite(const Item& item);

    // Every copy holds the loaded pictures from the start, also one that a
    // lookup finds before its scene has woken it.
    ArtController() : ArtPictures(Loaded()) {}
};
