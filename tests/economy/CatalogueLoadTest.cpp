/*
 * Checks the loading of the catalogue, the JSON files that describe items, jobs, studies and quick
 * actions. One group loads the real folder once and tests its contents: list sizes, resolved
 * references, prices against salaries, and texts in both languages. Another copies that folder for
 * each test, breaks one file and expects Catalogue::Load to throw a DataError naming the file and
 * the problem. A single test between them covers installing a loaded catalogue into the static
 * lists of ItemsController.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <functional>
#include <set>
#include <string>

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "platform/data/DataFile.h"

namespace {

namespace fs = std::filesystem;
using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;

fs::path RealFolder() { return DataFile::PathOf("catalogue"); }

// Loads the catalogue once for the whole suite. Tests reach it through a const reference, so none
// can change it for the next.
class RealCatalogue : public testing::Test {
protected:
    // release() hands ownership to the raw static pointer, which makes the delete in
    // TearDownTestSuite necessary.
    static void SetUpTestSuite() { catalogue_ = Catalogue::Load(RealFolder()).release(); }
    static void TearDownTestSuite() {
        delete catalogue_;
        catalogue_ = nullptr;
    }
    static const Catalogue& C() { return *catalogue_; }

private:
    static inline Catalogue* catalogue_ = nullptr;
};

TEST_F(RealCatalogue, HoldsTheListsOfTheDesign) {
    EXPECT_EQ(C().Clothes.size(), 13u);
    EXPECT_EQ(C().Cars.size(), 18u);
    EXPECT_EQ(C().Homes.size(), 16u);
    EXPECT_EQ(C().Foods.size(), 12u);
    EXPECT_EQ(C().Families.size(), 5u);
    EXPECT_EQ(C().Cats.size(), 2u);
    EXPECT_EQ(C().Dogs.size(), 2u);
    EXPECT_EQ(C().Parrots.size(), 1u);
    EXPECT_EQ(C().Works.size(), 45u);
    EXPECT_EQ(C().WorksAdditional.size(), 27u);
    EXPECT_EQ(C().Studies.size(), 14u);
    // An assertion and not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(C().StudyPremium, nullptr);
    EXPECT_EQ(C().StudyPremium->CommonKey(), "StudyPremium01");
    EXPECT_FALSE(C().Healths.empty());
    EXPECT_FALSE(C().Moods.empty());
    EXPECT_EQ(C().Works.back()->CommonKey(), "Work709");
    EXPECT_TRUE(C().Cats.front()->ByAds);
    EXPECT_TRUE(C().Parrots.front()->ByAds);
}

TEST_F(RealCatalogue, ResolvesReferencesToTheEntriesThemselves) {
    const Requirement& requirement = C().FindWork("Work102")->requirement;
    EXPECT_TRUE(requirement.hasRequirement);
    // Comparing pointers shows that a reference leads to the very entry held in the lists, not to
    // an equal copy.
    EXPECT_EQ(requirement.neededWork, C().FindWork("Work101"));
    EXPECT_EQ(requirement.neededCloth, C().FindItem("Cloth01"));
    EXPECT_FALSE(C().FindWork("Work101")->requirement.hasRequirement);
    EXPECT_EQ(C().FindWork("Work101")->nextWork, C().FindWork("Work102"));
    // The chain of jobs ends with null, so code that follows nextWork has to test for it.
    EXPECT_EQ(C().Works.back()->nextWork, nullptr);
    EXPECT_EQ(C().FindItem("Car99"), nullptr);
}

// A job pays for what it asks you to keep: its items' monthly costs stay
// below its salary.
TEST_F(RealCatalogue, EveryMainWorkPaysForTheItemsItRequires) {
    for (const Work* work : C().Works) {
        const Requirement& r = work->requirement;
        int bill = 0;
        // A kind the job does not ask for is null and adds nothing to the bill. The comparison
        // below is strict, so a job whose items cost exactly its salary fails.
        for (const Item* item :
             {r.neededCloth, r.neededCar, r.neededHome, r.neededFood, r.neededFamily}) {
            if (item != nullptr) bill += item->costMonth;
        }
        EXPECT_LT(bill, work->salary) << work->CommonKey();
    }
}

TEST_F(RealCatalogue, EveryEntryHasItsTextsInBothLanguages) {
    const Json table = DataFile::Read(DataFile::PathOf("text/Items.json"));
    // Keys go in only when both texts are filled, so a record that exists but lacks one language
    // counts as missing.
    std::set<std::string> complete;
    for (const Json& record : table["records"]) {
        if (!record["ruText"].get<std::string>().empty() &&
            !record["enText"].get<std::string>().empty()) {
            complete.insert(record["key"].get<std::string>());
        }
    }
    std::vector<std::string> keys;
    // Generic because items, jobs and studies have different types but offer the same three keys.
    // The quick entries further down have no text for being acquired, so they are added separately
    // with two.
    auto addAll = [&](const auto& list) {
        for (const auto* entry : list) {
            keys.insert(keys.end(),
                        {entry->nameKey(), entry->descriptionKey(), entry->textGetKey()});
        }
    };
    // Walks over the addresses of the lists to avoid copying them.
    for (const auto* list : {&C().Clothes, &C().Cars, &C().Homes, &C().Foods, &C().Families,
                             &C().Cats, &C().Dogs, &C().Parrots}) {
        addAll(*list);
    }
    addAll(C().Works);
    addAll(C().WorksAdditional);
    addAll(C().Studies);
    addAll(std::vector<Study*>{C().StudyPremium});
    for (const auto* list : {&C().Healths, &C().Moods}) {
        for (const Quick* quick : *list)
            keys.insert(keys.end(), {quick->nameKey(), quick->descriptionKey()});
    }
    // This name is requested by kind and number rather than through an entry, so it is added by
    // hand.
    keys.push_back(ItemsController::GetNameKey("Parrot", 0));
    // A failed expectation does not stop the loop, so one run reports all the missing keys.
    for (const auto& key : keys) EXPECT_TRUE(complete.count(key)) << key;
}

TEST(CatalogueInstall, LoadCatalogueReadsOnceAndInstallsEachTime) {
    ItemsController::LoadCatalogue();
    const Work* last = ItemsController::Works.back();
    const Catalogue empty;
    // Empties the static lists, so that the next load has something to restore. Getting the same
    // last pointer back shows that the files were not parsed into new objects. The second load
    // also leaves the lists full again, no longer filled from the local catalogue, which is about
    // to be destroyed.
    ItemsController::UseCatalogue(empty);
    ItemsController::LoadCatalogue();
    EXPECT_EQ(ItemsController::Works.size(), 45u);
    EXPECT_EQ(ItemsController::Works.back(), last);
    ASSERT_EQ(ItemsController::Studies.size(), 14u);
    EXPECT_EQ(ItemsController::Studies.front()->CommonKey(), "Study01");
    EXPECT_EQ(ItemsController::StudyPremium, ItemsController::LoadedCatalogue().StudyPremium);
}

// A copy of the real catalogue with one file broken on purpose.
class BrokenCatalogue : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // folders. The removal below clears what an interrupted run with the same name may have
        // left, since copy_file refuses to overwrite.
        folder_ = fs::temp_directory_path() /
                  ("coinspire-catalogue-" + std::to_string(getpid()) + "-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& file : fs::directory_iterator(RealFolder())) {
            fs::copy_file(file.path(), folder_ / file.path().filename());
        }
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Hands the "entries" array of one copied file to the callback and writes the whole file back.
    // The stream is a temporary, so it is flushed and closed at the end of its statement, before
    // the catalogue is loaded.
    void Edit(const std::string& fileName, const std::function<void(Json&)>& edit) {
        Json root = DataFile::Read(folder_ / fileName);
        edit(root["entries"]);
        std::ofstream(folder_ / fileName) << root.dump(2);
    }

    // Finds an entry by the key as written in the file, which is shorter than the name in the
    // messages: "105" in works.json is reported as "Work105". The first match wins. An unknown key
    // throws, so a test cannot quietly run against an unbroken file.
    static Json& Entry(Json& entries, const std::string& key) {
        for (Json& entry : entries) {
            if (entry["key"] == key) return entry;
        }
        throw std::runtime_error("no entry " + key);
    }

    // The load fails with a message naming the file, the entry and the problem.
    void ExpectError(const std::vector<std::string>& parts) {
        try {
            // Reaching the line after this call means the broken file was accepted. Only DataError
            // is caught; an exception of another type escapes and fails the test.
            Catalogue::Load(folder_);
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            for (const auto& part : parts)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }

    fs::path folder_;
};

TEST_F(BrokenCatalogue, AMissingFieldNamesTheEntry) {
    Edit("works.json", [](Json& e) { Entry(e, "105").erase("salary"); });
    ExpectError({"works.json", "\"Work105\"", "\"salary\""});
}

TEST_F(BrokenCatalogue, AFieldOfTheWrongKind) {
    Edit("cars.json", [](Json& e) { Entry(e, "03")["costMonth"] = "cheap"; });
    ExpectError({"cars.json", "\"Car03\"", "\"costMonth\""});
}

TEST_F(BrokenCatalogue, AnUnknownReference) {
    Edit("works.json", [](Json& e) { Entry(e, "204")["requirement"]["neededCar"] = "Car99"; });
    ExpectError({"works.json", "\"Work204\"", "Car99"});
}

TEST_F(BrokenCatalogue, AReferenceToAnEntryOfAnotherKind) {
    // Home03 does exist, so finding the key is not enough; the loader also has to check that the
    // entry is of the kind the member asks for.
    Edit("works.json", [](Json& e) { Entry(e, "204")["requirement"]["neededCar"] = "Home03"; });
    ExpectError({"works.json", "\"Work204\"", "Home03", "not a Car"});
}

TEST_F(BrokenCatalogue, AnUnknownRequirementMember) {
    // A misspelt member must be refused. If it were ignored, the job would load with one
    // requirement fewer and nobody would notice.
    Edit("works.json", [](Json& e) { Entry(e, "204")["requirement"]["neededCat"] = "Cat1"; });
    ExpectError({"works.json", "\"Work204\"", "neededCat"});
}

TEST_F(BrokenCatalogue, AStudyNamingAnUnknownStudy) {
    Edit("studies.json", [](Json& e) { Entry(e, "05")["neededStudy"] = "Study99"; });
    ExpectError({"studies.json", "\"Study05\"", "Study99"});
}

TEST_F(BrokenCatalogue, AWorkInTheWrongSection) {
    // The section is valid in itself but does not fit the key 106, and the message names the one
    // expected, s1.
    Edit("works.json", [](Json& e) { Entry(e, "106")["workSection"] = "s2"; });
    ExpectError({"works.json", "\"Work106\"", "s1"});
}

TEST_F(BrokenCatalogue, AnUnknownSection) {
    Edit("works_additional.json", [](Json& e) { Entry(e, "511")["workSection"] = "s9"; });
    ExpectError({"works_additional.json", "\"Work511\"", "s9"});
}

TEST_F(BrokenCatalogue, AListOutOfRankOrder) {
    // With a power of 3 the seventh home no longer ranks above the homes before it.
    Edit("homes.json", [](Json& e) { Entry(e, "07")["power"] = 3; });
    ExpectError({"homes.json", "\"Home07\"", "power"});
}

// Premium items rank by power among the regular ones (a middle tier is
// fine) but still rise among themselves.
TEST_F(BrokenCatalogue, PremiumItemsOutOfRankOrderAmongThemselves) {
    Edit("clothes.json", [](Json& e) { Entry(e, "2")["power"] = 1; });
    ExpectError({"clothes.json", "\"ClothPremium2\"", "power"});
}

TEST_F(BrokenCatalogue, AMissingEntry) {
    // Removes the last of the 16 homes. The remaining 15 are well formed and in order, so only the
    // check on the count can catch this; the message gives both numbers.
    Edit("homes.json", [](Json& e) { e.erase(e.begin() + 15); });
    ExpectError({"homes.json", "15", "16"});
}

TEST_F(BrokenCatalogue, AKeyOutOfPlace) {
    // The changed entry is reported under its new name, Work710, along with the key that belongs
    // in its place.
    Edit("works.json", [](Json& e) { Entry(e, "709")["key"] = "710"; });
    ExpectError({"works.json", "\"Work710\"", "\"709\""});
}

TEST_F(BrokenCatalogue, APictureIndexOutOfPlace) {
    // Picture numbers start at zero and run separately for premium items, so the second premium
    // cloth must have 1 although it is the thirteenth entry.
    Edit("clothes.json", [](Json& e) { e[12]["index"] = 2; });
    ExpectError({"clothes.json", "\"ClothPremium2\"", "\"index\" must be 1"});
}

TEST_F(BrokenCatalogue, AKeyUsedTwice) {
    // Without the premium mark the second cat gets the same full key as the first, Cat1. It is
    // picked by position because both share the short key in the file.
    Edit("cats.json", [](Json& e) { e[1].erase("isPremium"); });
    ExpectError({"cats.json", "\"Cat1\"", "twice"});
}

TEST_F(BrokenCatalogue, EffectLevelsOutOfOrder) {
    // Drops the second level's work power to 0, so the levels no longer rise from one to the next.
    Edit("moods.json", [](Json& e) { e[0]["effectLevels"][1]["workPower"] = 0; });
    ExpectError({"moods.json", "\"Mood01\"", "effectLevels"});
}

TEST_F(BrokenCatalogue, AMissingFile) {
    fs::remove(folder_ / "parrots.json");
    ExpectError({"parrots.json", "cannot be read"});
}

}  // namespace
