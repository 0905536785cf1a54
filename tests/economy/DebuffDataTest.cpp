/*
 * Guards the debuff data from two sides. The first fixture loads the real file and checks the
 * ladder sizes, the links into the catalogue and the texts in both languages. The second writes a
 * damaged copy to a temporary data root, loads it and reads the error. The data root is shared
 * state, so the second fixture has to put the real one back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "economy/Catalogue.h"
#include "economy/DebuffManager.h"
#include "economy/ItemsController.h"
#include "platform/data/DataFile.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;

// The game's own debuffs.json, read as the start reads it.
class DebuffData : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalizationController::LoadTables();
        // Texts and debuffs are loaded ahead of the scene, and the manager is looked up last, once
        // the scene is in place.
        DebuffManager::LoadDebuffs();
        LoadEmptyScene("Game");
        manager_ = DebuffManager::Instance();
    }

    // Joins the seven single records and the three ladders, so a check on all debuffs is one loop.
    // New rungs are picked up by themselves, but a new single record has to be added here by hand.
    // The pointers lead into the manager's own vectors and hold only while those are unchanged.
    std::vector<const Debaff*> All() const {
        const DebuffManager& m = *manager_;
        std::vector<const Debaff*> all{&m.BuffLifePotion, &m.BuffCatPremium,  &m.BuffCatHomeless,
                                       &m.BuffDogPremium, &m.BuffDogHomeless, &m.FamilyMoneyDebuff,
                                       &m.FoodDebuff};
        for (const auto* ladder : {&m.HomeDebaffs, &m.FamilyDebaffs, &m.WorkDebaffs}) {
            for (const Debaff& d : *ladder) all.push_back(&d);
        }
        return all;
    }

    static const Catalogue& C() { return ItemsController::LoadedCatalogue(); }

    DebuffManager* manager_ = nullptr;
};

TEST_F(DebuffData, HoldsTheLaddersWithTheirReferencesResolved) {
    EXPECT_EQ(manager_->HomeDebaffs.size(), 9u);
    EXPECT_EQ(manager_->FamilyDebaffs.size(), 5u);
    EXPECT_EQ(manager_->WorkDebaffs.size(), 7u);
    // Compared by address: a debuff must point at the catalogue's own record, not at an equal
    // copy. A rung without a work gate, such as the first, holds null.
    EXPECT_EQ(manager_->HomeDebaffs[0].requirement.neededHome, C().FindItem("Home01"));
    EXPECT_EQ(manager_->HomeDebaffs[0].minWorkToActivate, nullptr);
    EXPECT_EQ(manager_->HomeDebaffs[3].minWorkToActivate, C().FindWork("Work302"));
    EXPECT_EQ(manager_->HomeDebaffs[3].requirement.neededCloth, C().FindItem("Cloth07"));
    EXPECT_EQ(manager_->FoodDebuff.requirement.neededFood, C().FindItem("Food02"));
    EXPECT_EQ(manager_->WorkDebaffs.back().requirement.neededWork, C().FindWork("Work601"));
    for (const Debaff* d : All()) EXPECT_FALSE(d->isActive) << d->nameKey;
}

TEST_F(DebuffData, EveryNameAndMessageReadsInBothLanguages) {
    for (const Debaff* d : All()) {
        for (const std::string& key : {d->nameKey, d->messageKey}) {
            const LocalizationTextRecord* record =
                LocalizationController::GetRecord(key, LocalizeType::Common);
            // Stops the test on a missing record, because the next lines dereference it.
            ASSERT_NE(record, nullptr) << key;
            EXPECT_FALSE(record->ruText.empty()) << key;
            EXPECT_FALSE(record->enText.empty()) << key;
        }
    }
}

// A copy of the real file with one change, in a data root of its own.
class BrokenDebuffData : public testing::Test {
protected:
    void SetUp() override {
        // Loads the catalogue while the real root is still set; the temporary root holds nothing
        // but debuffs.json.
        ItemsController::LoadedCatalogue();
        real_ = DataFile::Root();
        // The process id keeps test processes running side by side out of each other's directory.
        root_ = fs::temp_directory_path() / ("coinspire_debuffs_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "catalogue");
    }
    void TearDown() override {
        // The root is switched back before the directory it points to is removed.
        DataFile::SetRoot(real_);
        fs::remove_all(root_);
    }

    // Returns the text of the DataError, or an empty string if the load succeeds; other exceptions
    // pass through. Each call starts from the intact file under real_, so changes do not pile up
    // from case to case.
    std::string LoadError(const std::function<void(Json&)>& change) {
        Json data = DataFile::Read(real_ / "catalogue" / "debuffs.json");
        change(data);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(root_ / "catalogue" / "debuffs.json") << data.dump(2);
        DataFile::SetRoot(root_);
        try {
            DebuffManager::LoadDebuffs();
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    fs::path real_;
    fs::path root_;
};

TEST_F(BrokenDebuffData, StopsTheStartNamingTheFileAndTheEntry) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* entry;
        const char* problem;
    };
    // The entry is the ladder's name with an index from zero, so home[1] is the second rung. The
    // problem is the offending field or the value that could not be resolved.
    const Case cases[] = {
        {"unknown work", [](Json& d) { d["home"][1]["minWorkToActivate"] = "Work999"; }, "home[1]",
         "Work999"},
        {"months out of order", [](Json& d) { d["family"][2]["month"] = 10; }, "family[2]",
         "month"},
        {"no message", [](Json& d) { d["work"][0].erase("messageKey"); }, "work[0]", "messageKey"},
        {"work rung with a work gate",
         [](Json& d) { d["work"][1]["minWorkToActivate"] = "Work101"; }, "work[1]",
         "minWorkToActivate"},
        {"rung without requirement", [](Json& d) { d["home"][0].erase("requirement"); }, "home[0]",
         "requirement"},
        {"unknown home", [](Json& d) { d["home"][2]["requirement"]["neededHome"] = "Home77"; },
         "home[2]", "Home77"},
        {"short colour",
         [](Json& d) {
             d["colors"]["baffed"] = {1, 1};
         },
         "colors", "baffed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // If a damaged file loaded without an error, the empty string would fail all three
        // searches below.
        const std::string error = LoadError(c.change);
        EXPECT_NE(error.find("debuffs.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.entry), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

}  // namespace
