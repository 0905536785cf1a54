/*
 * Tests how a picture path is chosen for a head or an item, how the registry file is read and
 * checked, and whether the game's own art is complete. The static lookups read the ArtController
 * placed in the scene, which takes over the pictures loaded before the scene was made; the first
 * fixture instead fills the component by hand. The file tests write small registries to a
 * temporary folder and break one entry at a time. The last fixture loads the real registry,
 * rasterises its pictures and looks up the pictures of the whole catalogue.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteLibrary.h"
#include "support/EngineTest.h"

namespace {

using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;

// Names that say which list and entry a lookup read: "Cars/1".
ArtPictures::List Named(const std::string& list, int count) {
    ArtPictures::List names;
    for (int i = 0; i < count; ++i) names.push_back(list + "/" + std::to_string(i));
    return names;
}

class ArtControllerTest : public testsupport::EngineTest {
protected:
    // A registry with five regular cars, as in the life cards' stored indices,
    // and a premium home list that only the premium lookup may reach.
    ArtController& PlaceRegistry() {
        // The lookups are static and find their lists through this component, so a test must place
        // it before asking for a picture.
        auto* art = LoadEmptyScene().CreateRoot("Art")->AddComponent<ArtController>();
        art->HeadsYoung = Named("HeadsYoung", 6);
        art->HeadsAdult = Named("HeadsAdult", 6);
        art->HeadsOld = Named("HeadsOld", 6);
        art->Clothes = Named("Clothes", 3);
        art->PremiumClothes = Named("PremiumClothes", 2);
        // Five regular cars put position 5 at the first premium car; the other lists have lengths
        // of their own, so an offset taken from the wrong list shows up.
        art->Cars = Named("Cars", 5);
        art->PremiumCars = Named("PremiumCars", 2);
        art->Homes = Named("Homes", 4);
        art->PremiumHomes = Named("PremiumHomes", 2);
        art->Foods = Named("Foods", 3);
        art->Families = Named("Families", 2);
        art->Cats = Named("Cats", 1);
        art->PremiumCats = Named("PremiumCats", 1);
        art->Dogs = Named("Dogs", 1);
        art->PremiumDogs = Named("PremiumDogs", 1);
        art->Parrot = "Parrot";
        art->Cloth0 = "Cloth0";
        art->Home0 = "Home0";
        return *art;
    }
};

struct HeadCase {
    int age;
    float health;
    float mood;
    bool onlyHappy;
    const char* expected;
};

// Ages up to 34 are young, 35 to 59 adult and from 60 old. Both stats under 25 give state 0,
// health alone 1, mood alone 2. Otherwise mood decides: under 50 is 3, under 75 is 4 and the rest
// 5. Health 90 with mood 49.9 therefore gives 3, and mood 50 gives 4. The onlyHappy flag overrides
// all this with state 5.
TEST_F(ArtControllerTest, HeadFollowsTheAgeGroupAndTheStats) {
    PlaceRegistry();
    const HeadCase cases[] = {
        {34, 80, 60, false, "HeadsYoung/4"},
        {60, 10, 10, false, "HeadsOld/0"},
        {40, 10, 90, false, "HeadsAdult/1"},
        {20, 25, 25, false, "HeadsYoung/3"},
        {20, 24.9f, 25, false, "HeadsYoung/1"},
        {20, 25, 24.9f, false, "HeadsYoung/2"},
        {20, 100, 0, false, "HeadsYoung/2"},
        {20, 0, 100, false, "HeadsYoung/1"},
        {20, 90, 49.9f, false, "HeadsYoung/3"},
        {20, 90, 50, false, "HeadsYoung/4"},
        {20, 90, 74.9f, false, "HeadsYoung/4"},
        {20, 90, 75, false, "HeadsYoung/5"},
        {0, 50, 100, false, "HeadsYoung/5"},
        {35, 50, 30, false, "HeadsAdult/3"},
        {59, 50, 30, false, "HeadsAdult/3"},
        {90, 50, 30, false, "HeadsOld/3"},
        // The bad head: health and mood 1 always read as both low.
        {70, 1, 1, false, "HeadsOld/0"},
        {70, 1, 1, true, "HeadsOld/5"},
        {34, 0, 0, true, "HeadsYoung/5"},
    };
    // The cases sit in pairs around each limit, such as 24.9 and 25, so a comparison changed from
    // < to <= fails here.
    for (const HeadCase& c : cases) {
        EXPECT_EQ(ArtController::GetHead(c.age, c.health, c.mood, c.onlyHappy), c.expected)
            << "age " << c.age << ", health " << c.health << ", mood " << c.mood;
    }
}

TEST_F(ArtControllerTest, HeadByGroupAndStateIsNothingOutsideTheLists) {
    PlaceRegistry();
    // The first number is the age group, 0 to 2, and the second the state, 0 to 5; anything
    // outside gives an empty path.
    EXPECT_EQ(ArtController::GetHead(1, 2), "HeadsAdult/2");
    EXPECT_EQ(ArtController::GetHead(2, 5), "HeadsOld/5");
    EXPECT_EQ(ArtController::GetHead(3, 0), "");
    EXPECT_EQ(ArtController::GetHead(-1, 0), "");
    EXPECT_EQ(ArtController::GetHead(0, 6), "");
    EXPECT_EQ(ArtController::GetHead(0, -1), "");
}

// One lookup by type and position. An empty expected path means that there is no picture.
struct SpriteCase {
    ItemType type;
    int index;
    const char* expected;
};

// The position in the premium list is the position less the length of the regular one: car 6
// becomes 6 - 5 = 1, and cloth 4 becomes 4 - 3 = 1. Past the end of both lists, and below zero,
// there is no picture.
TEST_F(ArtControllerTest, PositionsPastTheRegularListGoOnIntoThePremiumOne) {
    PlaceRegistry();
    const SpriteCase cases[] = {
        {ItemType::Car, 0, "Cars/0"},
        {ItemType::Car, 4, "Cars/4"},
        {ItemType::Car, 5, "PremiumCars/0"},
        {ItemType::Car, 6, "PremiumCars/1"},
        {ItemType::Car, 7, ""},
        {ItemType::Car, -1, ""},
        {ItemType::Cloth, 2, "Clothes/2"},
        {ItemType::Cloth, 4, "PremiumClothes/1"},
        {ItemType::Cloth, 5, ""},
        {ItemType::Cat, 1, "PremiumCats/0"},
        {ItemType::Dog, 0, "Dogs/0"},
        {ItemType::Dog, 1, "PremiumDogs/0"},
        {ItemType::Dog, 2, ""},
    };
    for (const SpriteCase& c : cases) {
        EXPECT_EQ(ArtController::GetSprite(c.type, c.index), c.expected)
            << ItemTypeName(c.type) << " " << c.index;
    }
}

// Home 4 is the first position past the four regular homes and gives nothing, although the
// registry has two premium homes. The parrot has a single picture, so its index is ignored. The
// cast makes a type code that no list belongs to.
TEST_F(ArtControllerTest, HomesFoodsAndFamiliesNeverReachAPremiumList) {
    PlaceRegistry();
    const SpriteCase cases[] = {
        {ItemType::Home, 3, "Homes/3"},
        {ItemType::Home, 4, ""},
        {ItemType::Food, 2, "Foods/2"},
        {ItemType::Food, 3, ""},
        {ItemType::Food, -1, ""},
        {ItemType::Family, 1, "Families/1"},
        {ItemType::Family, 2, ""},
        {ItemType::Parrot, 0, "Parrot"},
        {ItemType::Parrot, 9, "Parrot"},
        {static_cast<ItemType>(8), 0, ""},
    };
    for (const SpriteCase& c : cases) {
        EXPECT_EQ(ArtController::GetSprite(c.type, c.index), c.expected)
            << ItemTypeName(c.type) << " " << c.index;
    }
}

// Positions here count from the start of the premium list, so car 0 is the picture that the
// whole-list lookup finds at position 5. Premium homes are within reach this way, and types
// without a premium list give nothing.
TEST_F(ArtControllerTest, PremiumLookupReadsOnlyThePremiumLists) {
    PlaceRegistry();
    const SpriteCase cases[] = {
        {ItemType::Cloth, 1, "PremiumClothes/1"},
        {ItemType::Car, 0, "PremiumCars/0"},
        {ItemType::Home, 1, "PremiumHomes/1"},
        {ItemType::Cat, 0, "PremiumCats/0"},
        {ItemType::Dog, 0, "PremiumDogs/0"},
        {ItemType::Car, 2, ""},
        {ItemType::Car, -1, ""},
        {ItemType::Food, 0, ""},
        {ItemType::Family, 0, ""},
        {ItemType::Parrot, 0, ""},
    };
    for (const SpriteCase& c : cases) {
        EXPECT_EQ(ArtController::GetPremiumSprite(c.type, c.index), c.expected)
            << ItemTypeName(c.type) << " " << c.index;
    }
}

// Sets just the three fields that the picture tests vary; the rest of the item keeps its defaults.
Item MakeItem(ItemType type, int index, bool isPremium = false) {
    Item item;
    item.itemType = type;
    item.index = index;
    item.isPremium = isPremium;
    return item;
}

// An item's index counts within its own list, and isPremium picks that list. Index 1 is Cars/1 for
// a regular car and PremiumCars/1 for a premium one, with no offset between them.
TEST_F(ArtControllerTest, CatalogueItemPictureUsesItsOwnList) {
    PlaceRegistry();
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Car, 1)), "Cars/1");
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Car, 1, true)), "PremiumCars/1");
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Home, 0, true)), "PremiumHomes/0");
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Food, 0, true)), "");
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Food, 2)), "Foods/2");
    // An index past the end gives nothing; the default Cloth0 is kept for an item with no picture
    // at all.
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Cloth, 9)), "");
}

// Index -1 marks an item without a picture. The default is chosen by type before the premium flag
// matters, so a premium home gets Home0 as well.
TEST_F(ArtControllerTest, ItemWithoutAPictureGetsTheDefaultOfClothAndHomeOnly) {
    PlaceRegistry();
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Cloth, -1)), "Cloth0");
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Home, -1)), "Home0");
    EXPECT_EQ(ArtController::GetSprite(MakeItem(ItemType::Home, -1, true)), "Home0");
    for (ItemType type : {ItemType::Car, ItemType::Food, ItemType::Family, ItemType::Cat,
                          ItemType::Dog, ItemType::Parrot}) {
        EXPECT_EQ(ArtController::GetSprite(MakeItem(type, -1)), "") << ItemTypeName(type);
    }
}

// A registry file in its own folder, with a picture for every entry.
class ArtRegistryFileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test's name keep the folders apart when several test runs work at
        // the same time.
        folder_ = std::filesystem::temp_directory_path() /
                  ("coinspire-art-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "pics");
        // The temporary stream is closed at the end of the statement, so the picture is fully
        // written before a registry refers to it.
        std::ofstream(folder_ / "pics" / "a.svg") << "<svg width=\"4\" height=\"4\"/>";
    }
    void TearDown() override {
        // The folder goes even after a failed check, so later runs do not meet old files.
        std::filesystem::remove_all(folder_);
        EngineTest::TearDown();
    }

    // Builds a registry that loads without an error, as the base from which tests change single
    // entries. All entries share one picture, given relative to the registry's folder.
    static Json ValidRegistry() {
        Json registry = Json::object();
        for (const char* heads : {"HeadsYoung", "HeadsAdult", "HeadsOld"}) {
            // The head lists must hold exactly one picture for each state, so this repeats the
            // path HeadStates times.
            registry[heads] = std::vector<std::string>(ArtController::HeadStates, "pics/a.svg");
        }
        for (const char* list : {"Clothes", "PremiumClothes", "Cars", "PremiumCars", "Homes",
                                 "PremiumHomes", "Foods", "Families", "Cats", "PremiumCats",
                                 "Dogs", "PremiumDogs"}) {
            registry[list] = std::vector<std::string>{"pics/a.svg"};
        }
        for (const char* single : {"Parrot", "Cloth0", "Home0", "Transparent", "Cup", "Pause", "Play",
                                   "SpriteActive", "SpriteCoffee", "SpriteInactive"}) {
            registry[single] = "pics/a.svg";
        }
        return registry;
    }

    // Each call overwrites the same registry.json, so a test can load one version after another
    // from the same path.
    std::filesystem::path Write(const Json& registry) const {
        std::ofstream(folder_ / "registry.json") << registry.dump();
        return folder_ / "registry.json";
    }

    // The message of the DataError the registry throws, or "" when it loads.
    std::string LoadError(const Json& registry) const {
        try {
            ArtController::LoadRegistry(Write(registry));
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    // Made anew for each test and used as the art folder that the registry's paths must stay
    // inside.
    std::filesystem::path folder_;
};

TEST_F(ArtRegistryFileTest, TheInstanceTakesTheLoadedPictures) {
    Json registry = ValidRegistry();
    // An empty path is allowed and keeps its place in the list, so the food at index 2 is still
    // found at 2.
    registry["Foods"] = {"pics/a.svg", "", "pics/a.svg"};
    registry["Cup"] = "";
    // Loading comes before the scene, because the instance made with the scene takes the pictures
    // loaded by then.
    ArtController::LoadRegistry(Write(registry));
    LoadEmptyScene();
    const ArtController& art = *ArtController::Instance();
    EXPECT_EQ(art.Foods, (ArtPictures::List{"pics/a.svg", "", "pics/a.svg"}));
    EXPECT_EQ(art.Cup, "");
    EXPECT_EQ(art.SpriteCoffee, "pics/a.svg");
    EXPECT_EQ(ArtController::GetSprite(ItemType::Food, 2), "pics/a.svg");
}

TEST_F(ArtRegistryFileTest, EveryProblemNamesTheFileAndTheEntry) {
    // A way to break a valid registry, and the part of the error message that names the broken
    // entry.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* entry;
    };
    // List entries are named with an index from 0, so the second food is Foods[1]. A folder counts
    // as a missing picture even though its path exists, and a path that leaves the art folder has
    // an error of its own. Erasing one old head leaves five where six are needed.
    const Case cases[] = {
        {"a missing list", [](Json& r) { r.erase("Cars"); }, "entry \"Cars\": missing"},
        {"a missing picture", [](Json& r) { r.erase("Home0"); }, "entry \"Home0\": missing"},
        {"a list of the wrong type", [](Json& r) { r["Families"] = "pics/a.svg"; },
         "entry \"Families\": \"Families\" has the wrong type"},
        {"a picture that is not there",
         [](Json& r) { r["Foods"] = {"pics/a.svg", "pics/b.svg"}; },
         "entry \"Foods[1]\": the picture \"pics/b.svg\" does not exist"},
        {"a folder instead of a picture", [](Json& r) { r["Parrot"] = "pics"; },
         "entry \"Parrot\": the picture \"pics\" does not exist"},
        {"a path out of the folder", [](Json& r) { r["Cup"] = "../a.svg"; },
         "entry \"Cup\": \"../a.svg\" leaves the art folder"},
        {"an absolute path", [](Json& r) { r["Cats"] = {"/etc/hostname"}; },
         "entry \"Cats[0]\": \"/etc/hostname\" leaves the art folder"},
        {"a head list one short", [](Json& r) { r["HeadsOld"].erase(0); },
         "entry \"HeadsOld\": needs 6 pictures"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid registry, so the error can only come from its own
        // change.
        Json registry = ValidRegistry();
        c.breakIt(registry);
        const std::string error = LoadError(registry);
        // The message must hold the full path of the registry file as well as the entry, so that
        // either can be found from the text alone.
        EXPECT_NE(error.find((folder_ / "registry.json").string()), std::string::npos) << c.what;
        EXPECT_NE(error.find(c.entry), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(ArtRegistryFileTest, AFailedLoadKeepsThePicturesLoadedBefore) {
    Json registry = ValidRegistry();
    ArtController::LoadRegistry(Write(registry));
    registry["Parrot"] = "pics/gone.svg";
    EXPECT_THROW(ArtController::LoadRegistry(Write(registry)), DataError);
    // The entry that failed is the one to look at: had the load written into the stored pictures
    // as it went, this would read pics/gone.svg.
    EXPECT_EQ(ArtController::Loaded().Parrot, "pics/a.svg");
}

TEST_F(ArtRegistryFileTest, AMissingOrBrokenRegistryThrows) {
    EXPECT_THROW(ArtController::LoadRegistry(folder_ / "none.json"), DataError);
    // The text stops inside a list, so it is not valid JSON; it must end in the same exception
    // type as a file that is not there.
    std::ofstream(folder_ / "registry.json") << "{\"Cars\": [";
    EXPECT_THROW(ArtController::LoadRegistry(folder_ / "registry.json"), DataError);
}

// The game's own registry and pictures.
class GameArtTest : public testsupport::EngineTest {
protected:
    // Gathers single pictures and lists into one row of paths, so that a test can check them in
    // one loop.
    static std::vector<std::string> AllPaths(const ArtPictures& art) {
        std::vector<std::string> paths{art.Parrot,      art.Cloth0,       art.Home0,
                                       art.Transparent, art.Cup,          art.SpriteActive,
                                       art.SpriteCoffee, art.SpriteInactive};
        for (const auto* list : {&art.HeadsYoung, &art.HeadsAdult, &art.HeadsOld, &art.Clothes,
                                 &art.PremiumClothes, &art.Cars, &art.PremiumCars, &art.Homes,
                                 &art.PremiumHomes, &art.Foods, &art.Families, &art.Cats,
                                 &art.PremiumCats, &art.Dogs, &art.PremiumDogs}) {
            paths.insert(paths.end(), list->begin(), list->end());
        }
        return paths;
    }

    // Whether the picture rasterises with at least one visible pixel.
    static bool DrawsSomething(const std::filesystem::path& file) {
        SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
        if (source == nullptr) return false;
        platform::SurfacePtr surface(IMG_LoadSizedSVG_RW(source, 96, 96));
        // The SVG loader leaves the source open, so it is closed here, before the check, whether
        // or not the picture was read.
        SDL_RWclose(source);
        if (!surface) return false;
        // This format puts the bytes in the order red, green, blue, alpha on every platform, which
        // is why alpha is read at offset 3.
        platform::SurfacePtr rgba(
            SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                // Rows are pitch bytes apart, which may be more than the width × 4. With a pitch
                // of 384, the alpha of the pixel at x = 2, y = 1 is byte 384 + 8 + 3 = 395.
                if (pixels[y * rgba->pitch + x * 4 + 3] != 0) return true;
            }
        }
        return false;
    }
};

TEST_F(GameArtTest, EveryPictureOfTheRegistryIsThereAndDraws) {
    ASSERT_NO_THROW(ArtController::LoadRegistry());
    const ArtPictures& art = ArtController::Loaded();
    // The sprite root is shared by the whole program, so it is noted here and put back at the end
    // for the tests that follow.
    const auto previousRoot = platform::SpriteLibrary::Root();
    platform::SpriteLibrary::SetRoot(DataFile::PathOf("art"));
    for (const std::string& path : AllPaths(art)) {
        // Unlike in the file tests, an empty path is not accepted here: the game's own entries
        // must name a picture.
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(platform::SpriteLibrary::Get(path).Valid()) << path;
        const bool drawn = DrawsSomething(DataFile::PathOf("art/" + path));
        // The transparent picture is the exception and must draw nothing; the others must show at
        // least one pixel.
        EXPECT_EQ(drawn, path != art.Transparent) << path;
    }
    platform::SpriteLibrary::SetRoot(previousRoot);
}

// Both ways a picture is asked for: by the catalogue item, and by the
// position in the type's whole list that a life card stores.
TEST_F(GameArtTest, EveryCatalogueItemHasAPicture) {
    // The registry has to be loaded before the scene, whose ArtController takes its pictures from
    // it.
    ArtController::LoadRegistry();
    ItemsController::LoadCatalogue();
    LoadEmptyScene();
    // Goes through the type codes from 0, which relies on Parrot having the highest one.
    for (int code = 0; code <= static_cast<int>(ItemType::Parrot); ++code) {
        const auto type = static_cast<ItemType>(code);
        const std::vector<Item*>& items = ItemsController::GetItems(type);
        ASSERT_FALSE(items.empty()) << ItemTypeName(type);
        // The item's place in the catalogue serves as its position in the type's whole list, as on
        // a life card.
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = *items[i];
            const std::string name = item.CommonKey();
            EXPECT_NE(ArtController::GetSprite(item), "") << name;
            EXPECT_NE(ArtController::GetSprite(type, static_cast<int>(i)), "") << name;
            // Both lookups must agree, so the catalogue has to list a type's items in the order of
            // the pictures, regular ones first and premium ones after them. With five regular
            // cars, the first premium car would have to stand at position 5.
            EXPECT_EQ(ArtController::GetSprite(type, static_cast<int>(i)),
                      ArtController::GetSprite(item))
                << name;
        }
    }
}

}  // namespace
