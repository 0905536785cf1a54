/*
 * Loads the picture registry from JSON into one process-wide slot and answers lookups for heads
 * and items. Loading walks two tables that pair a JSON key with a member of ArtPictures, checks
 * each path and replaces the slot at the end. Lookups read the singleton instance instead, which
 * copied the slot when it was constructed, so the registry has to be loaded before that. Item
 * lookups go through one description per kind, and a position outside its list gives an empty
 * string.
 */
#include "persistence/ArtController.h"

#include <array>
#include <utility>

#include "platform/data/DataFile.h"
#include "platform/data/PictureFile.h"

namespace {

using platform::DataError;
using platform::DataFile;

// Health or mood below this counts as low when a head is chosen; exactly 25 does not.
constexpr float Low = 25;

using SingleMember = std::string ArtPictures::*;

// Ties a JSON key to the list it fills. The key also names the entry in error messages.
struct ListMember {
    const char* name;
    ArtPictures::List ArtPictures::*member;
    // The head lists are addressed by every head state; 0 is any length.
    std::size_t length = 0;
};

// A list added to ArtPictures is filled from the file once it has a row here. Rows that leave out
// the length get 0 and so accept any number of pictures.
const std::array<ListMember, 15> ListMembers{{
    {"HeadsYoung", &ArtPictures::HeadsYoung, ArtController::HeadStates},
    {"HeadsAdult", &ArtPictures::HeadsAdult, ArtController::HeadStates},
    {"HeadsOld", &ArtPictures::HeadsOld, ArtController::HeadStates},
    {"Clothes", &ArtPictures::Clothes},
    {"PremiumClothes", &ArtPictures::PremiumClothes},
    {"Cars", &ArtPictures::Cars},
    {"PremiumCars", &ArtPictures::PremiumCars},
    {"Homes", &ArtPictures::Homes},
    {"PremiumHomes", &ArtPictures::PremiumHomes},
    {"Foods", &ArtPictures::Foods},
    {"Families", &ArtPictures::Families},
    {"Cats", &ArtPictures::Cats},
    {"PremiumCats", &ArtPictures::PremiumCats},
    {"Dogs", &ArtPictures::Dogs},
    {"PremiumDogs", &ArtPictures::PremiumDogs},
}};

// Pictures that are one path each rather than a list; the same loading loop serves them all.
const std::array<std::pair<const char*, SingleMember>, 10> SingleMembers{{
    {"Parrot", &ArtPictures::Parrot},
    {"Cloth0", &ArtPictures::Cloth0},
    {"Home0", &ArtPictures::Home0},
    {"Transparent", &ArtPictures::Transparent},
    {"Cup", &ArtPictures::Cup},
    {"Pause", &ArtPictures::Pause},
    {"Play", &ArtPictures::Play},
    {"SpriteActive", &ArtPictures::SpriteActive},
    {"SpriteCoffee", &ArtPictures::SpriteCoffee},
    {"SpriteInactive", &ArtPictures::SpriteInactive},
}};

// The static is built on the first call, so it exists whenever it is first asked for. Until a
// registry is loaded it holds empty lists and empty paths.
ArtPictures& LoadedSlot() {
    static ArtPictures pictures;
    return pictures;
}

// The pictures are looked up below the folder of the registry.
void CheckPath(const std::string& path, const std::filesystem::path& file,
               const std::string& entry) {
    // The registry's own folder is the root, so moving the registry moves the place its pictures
    // are looked up in.
    platform::PictureFile::Check(path, file.parent_path(), file, entry);
}

// Entry i of the list, or nothing outside it.
std::string At(const ArtPictures::List& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return "";
    return list[static_cast<std::size_t>(index)];
}

// The regular list, then the premium list after it.
std::string AtOrPremium(const ArtPictures::List& regular, const ArtPictures::List& premium,
                        int index) {
    // With 11 regular pictures, index 10 is the last regular one and index 12 gives premium 1. A
    // negative index stays on the regular side, where At() returns the empty string.
    const int size = static_cast<int>(regular.size());
    return index < size ? At(regular, index) : At(premium, index - size);
}

// Each kind's pictures: its list, its premium list and whether a regular
// index runs on into it, a kind drawn by one picture, the picture of none.
struct KindArt {
    // These point into the ArtPictures handed to KindOf() and are valid as long as that object
    // lives; null means the kind has no such picture.
    const ArtPictures::List* regular = nullptr;
    const ArtPictures::List* premium = nullptr;
    bool premiumAfterRegular = false;
    const std::string* single = nullptr;
    const std::string* none = nullptr;
};

// The braces fill KindArt in field order: regular, premium, premiumAfterRegular, single, none.
// Fields left out keep their defaults, so a kind without a premium list has a null there.
KindArt KindOf(const ArtPictures& art, ItemType type) {
    switch (type) {
        case ItemType::Cloth: return {&art.Clothes, &art.PremiumClothes, true, nullptr, &art.Cloth0};
        case ItemType::Car: return {&art.Cars, &art.PremiumCars, true};
        case ItemType::Home: return {&art.Homes, &art.PremiumHomes, false, nullptr, &art.Home0};
        case ItemType::Food: return {&art.Foods};
        case ItemType::Family: return {&art.Families};
        case ItemType::Cat: return {&art.Cats, &art.PremiumCats, true};
        case ItemType::Dog: return {&art.Dogs, &art.PremiumDogs, true};
        case ItemType::Parrot: return {nullptr, nullptr, false, &art.Parrot};
    }
    // Reached by a value outside the enumerators; with all pointers null, the lookups return an
    // empty string.
    return {};
}

}  // namespace

void ArtController::LoadRegistry() { LoadRegistry(DataFile::PathOf("art/registry.json")); }

// Fills a local copy and moves it into the slot at the very end. An exception on the way leaves
// the pictures loaded before untouched.
void ArtController::LoadRegistry(const std::filesystem::path& file) {
    const DataFile::Json json = DataFile::Read(file);
    ArtPictures pictures;
    for (const auto& [name, member, length] : ListMembers) {
        auto& list = pictures.*member = DataFile::Get<List>(json, name, file, name);
        // HeadState() yields 0 to 5, so a head list of another length would leave states without a
        // picture or pictures without a state.
        if (length != 0 && list.size() != length) {
            throw DataError(file, name, "needs " + std::to_string(length) + " pictures");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            CheckPath(list[i], file, std::string(name) + "[" + std::to_string(i) + "]");
        }
    }
    for (const auto& [name, member] : SingleMembers) {
        pictures.*member = DataFile::Get<std::string>(json, name, file, name);
        CheckPath(pictures.*member, file, name);
    }
    // Instances that already exist keep the copies they took in their constructor; this reaches
    // the ones built afterwards.
    LoadedSlot() = std::move(pictures);
}

const ArtPictures& ArtController::Loaded() { return LoadedSlot(); }


int ArtController::AgeGroup(int age) {
    if (age < 35) return 0;
    return age < 60 ? 1 : 2;
}

// The order of the tests decides: low health outranks a good mood, so health 10 with mood 80 gives
// 1. With health at 25 or more the mood alone counts: 20 gives 2, 30 gives 3, 60 gives 4 and 80
// gives 5.
int ArtController::HeadState(float health, float mood, bool onlyHappy) {
    if (onlyHappy) return 5;
    if (health < Low && mood < Low) return 0;
    if (health < Low) return 1;
    if (mood >= 75) return 5;
    if (mood >= 50) return 4;
    return mood >= Low ? 3 : 2;
}

std::string ArtController::GetHead(int age, float health, float mood, bool onlyHappy) {
    return GetHead(AgeGroup(age), HeadState(health, mood, onlyHappy));
}

// Dereferences the instance unchecked, so one must exist before a head is asked for.
std::string ArtController::GetHead(int ageType, int spriteType) {
    const ArtController& art = *Instance();
    switch (ageType) {
        case 0: return At(art.HeadsYoung, spriteType);
        case 1: return At(art.HeadsAdult, spriteType);
        case 2: return At(art.HeadsOld, spriteType);
        default: return "";
    }
}

std::string ArtController::GetSprite(ItemType type, int index) {
    const KindArt kind = KindOf(*Instance(), type);
    // A kind drawn by one picture ignores the index.
    if (kind.single != nullptr) return *kind.single;
    if (kind.regular == nullptr) return "";
    // The premium pointer is dereferenced without a test here, so a kind that sets
    // premiumAfterRegular must also name a premium list.
    return kind.premiumAfterRegular ? AtOrPremium(*kind.regular, *kind.premium, index)
                                    : At(*kind.regular, index);
}

std::string ArtController::GetPremiumSprite(ItemType type, int index) {
    const KindArt kind = KindOf(*Instance(), type);
    return kind.premium != nullptr ? At(*kind.premium, index) : "";
}

std::string ArtController::GetSprite(const Item& item) {
    // Index -1 means nothing is chosen. Cloth and home have a picture for that; the other kinds
    // give an empty string.
    if (item.index != -1) {
        return item.isPremium ? GetPremiumSprite(item.itemType, item.index)
                              : GetSprite(item.itemType, item.index);
    }
    const KindArt kind = KindOf(*Instance(), item.itemType);
    return kind.none != nullptr ? *kind.none : "";
}
