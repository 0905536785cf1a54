/*
 * Checks the phone's contacts and events in two ways. First the real phone.json is read and its
 * content measured: the order of the contacts, their pictures, and whether there are enough events
 * of each kind. Then single changes are made to a copy in a temporary data root, and the loader
 * must stop with an error that points to the spot. The root is shared by the process, so it is
 * switched for the length of one read and put back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "economy/ItemsController.h"
#include "phone/PhoneData.h"
#include "platform/data/DataFile.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;

// Every outcome an event can end in, alternatives included.
void Outcomes(const MobileEventResult* result, std::vector<const MobileEventResult*>& out) {
    // A null ends the chain, so callers can pass an event's result without asking whether it has
    // one.
    if (result == nullptr) return;
    out.push_back(result);
    Outcomes(result->otherResult.get(), out);
}

// Gathers the results of all three variants and then goes down both follow-up choices. A missing
// choice adds nothing, which lets the caller pass both the choice and the result of an event
// although it has just one of them.
void Outcomes(const MobileEventChoise* choise, std::vector<const MobileEventResult*>& out) {
    if (choise == nullptr) return;
    for (int variant : {1, 2, 3}) Outcomes(choise->Result(variant), out);
    Outcomes(choise->aChoise.get(), out);
    Outcomes(choise->bChoise.get(), out);
}

// The game's own phone.json, read as the start reads it.
class PhoneDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The phone data refers to text keys and to works by name, and reading it fails on an
        // unknown one. The tables and the item catalogue are therefore loaded first.
        LocalizationController::LoadTables();
        ItemsController::LoadedCatalogue();
    }
};

TEST_F(PhoneDataTest, HoldsTheFifteenContactsInTheirStoredOrderWithTheirPictures) {
    const PhoneData data = PhoneData::Read("catalogue/phone.json");
    std::vector<std::string> keys;
    for (const auto& contact : data.contacts) {
        keys.push_back(contact.saveKey);
        EXPECT_TRUE(fs::exists(DataFile::PathOf("art/" + contact.ava))) << contact.ava;
    }
    // The comparison is of the whole list, so a contact moved, added or dropped in the file fails
    // here.
    EXPECT_EQ(keys, (std::vector<std::string>{"Darling", "Mike", "Bank", "Doctor", "Police", "Mother",
                                              "Lottery01", "Roger", "Abubadbul", "Anton", "John",
                                              "Client01", "Boss01", "Client02", "Boss02"}));
    EXPECT_TRUE(fs::exists(DataFile::PathOf("art/" + data.playerAva)));
    EXPECT_EQ(data.girlSaveKey, "Darling");
}

TEST_F(PhoneDataTest, ALifeHasEnoughOfEveryKindOfEventAndEveryStoryFlag) {
    const PhoneData data = PhoneData::Read("catalogue/phone.json");
    int choises = 0;
    int directs = 0;
    int positiveChoises = 0;
    int positiveDirects = 0;
    std::set<MobileEventType> flags;
    for (const auto& contact : data.contacts) {
        EXPECT_GE(contact.events.size(), 4u) << contact.saveKey;
        for (const auto& event : contact.events) {
            (event.choise ? choises : directs) += 1;
            if (event.IsPositive) (event.choise ? positiveChoises : positiveDirects) += 1;
            std::vector<const MobileEventResult*> outcomes;
            Outcomes(event.choise.get(), outcomes);
            Outcomes(event.result.get(), outcomes);
            // A set, because it matters that a flag can be reached at all and not how many
            // outcomes set it.
            for (const MobileEventResult* result : outcomes) flags.insert(result->MobileEventType);
        }
    }
    // A choice comes with every (fastEventsBetweenBigEvents + 1)th event:
    // both kinds must last about as long before a cycle starts over.
    const int share = data.fastEventsBetweenBigEvents;
    // Each kind may fall short of its ideal share by about a third. If the share were 3 and there
    // were 12 choices, the match would be 36 direct events, and anything from 24 to 55 would pass.
    EXPECT_GE(choises * share, directs * 2 / 3);
    EXPECT_GE(directs, choises * share * 2 / 3);
    EXPECT_GE(positiveChoises, 3);
    EXPECT_GE(positiveDirects, 6);
    // Outcomes that set no flag carry None, which is not a story flag and must not be counted
    // among the eight.
    flags.erase(MobileEventType::None);
    EXPECT_EQ(flags.size(), 8u);
}

// A copy of the real file with one change, in a data root of its own.
class BrokenPhoneData : public PhoneDataTest {
protected:
    void SetUp() override {
        PhoneDataTest::SetUp();
        // Kept because LoadError needs the real root twice: to read the unspoiled file and to
        // switch back afterwards.
        real_ = DataFile::Root();
        // The process number keeps test runs going on at the same time out of each other's
        // directory.
        root_ = fs::temp_directory_path() / ("coinspire_phone_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "catalogue");
    }
    void TearDown() override {
        // The root is put back before the directory is deleted, so the data root never names a
        // directory that is gone.
        DataFile::SetRoot(real_);
        fs::remove_all(root_);
        PhoneDataTest::TearDown();
    }

    // Returns the loader's error text, or an empty string if the changed file loads without one.
    // An empty string then fails the caller's searches, so a fault that goes unnoticed cannot
    // pass.
    std::string LoadError(const std::function<void(Json&)>& change) {
        // Read afresh from the real file each time, so the changes of earlier cases do not add up.
        Json data = DataFile::Read(real_ / "catalogue" / "phone.json");
        change(data);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before it is read back.
        std::ofstream(root_ / "catalogue" / "phone.json") << data.dump(2);
        DataFile::SetRoot(root_);
        try {
            PhoneData::Read("catalogue/phone.json");
        } catch (const DataError& e) {
            // Both ways out restore the root; otherwise the next case would look for its pictures
            // and tables in the temporary directory.
            DataFile::SetRoot(real_);
            return e.what();
        }
        DataFile::SetRoot(real_);
        return "";
    }

    fs::path real_;
    fs::path root_;
};

TEST_F(BrokenPhoneData, StopsTheStartNamingTheFileAndTheEntry) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        // Where the error has to point: the contact and event, as in "Mike/Mike01", or the contact
        // or field alone when the fault is not in an event.
        const char* entry;
        const char* problem;
    };
    // Counts contacts and events from zero, so 1 and 0 lead to Mike01. The return type must be
    // written out as a reference: without it the lambda would return a copy, and the change would
    // never reach the file.
    const auto event = [](Json& d, int contact, int number) -> Json& {
        return d["contacts"][contact]["events"][number];
    };
    // Each change breaks one rule of an otherwise valid file. Mike01 already asks a question, so
    // giving it a result as well makes it both. Doctor02 has a follow-up whose answer is swapped
    // for another choice, one level deeper than allowed. The chance of 101 is the first whole
    // number above certain.
    const Case cases[] = {
        {"a text no table has",
         [&](Json& d) { event(d, 1, 0)["choise"]["aNameKey"] = "Mob_Nowhere"; }, "Mike/Mike01",
         "Mob_Nowhere"},
        {"a question and an outcome",
         [&](Json& d) { event(d, 1, 0)["result"] = Json::object(); }, "Mike/Mike01", "either"},
        {"an unknown story",
         [&](Json& d) { event(d, 2, 0)["result"]["story"] = "Pirate"; }, "Bank/Bank01", "Pirate"},
        {"a follow-up of a follow-up",
         [&](Json& d) {
             Json& followUp = event(d, 3, 1)["choise"]["bChoise"];
             followUp.erase("aResult");
             followUp["aChoise"] = event(d, 3, 0)["choise"];
         },
         "Doctor/Doctor02", "follow-up"},
        {"an answer with no end",
         [&](Json& d) { event(d, 3, 0)["choise"].erase("aResult"); }, "Doctor/Doctor01", "aResult"},
        {"a contact twice", [](Json& d) { d["contacts"][2]["saveKey"] = "Mike"; }, "Mike", "twice"},
        {"a change beyond the stat", [&](Json& d) { event(d, 5, 0)["result"]["changeMood"] = 400; },
         "Mother/Mother01", "changeMood"},
        {"a chance above certain",
         [&](Json& d) { event(d, 1, 1)["choise"]["aResult"]["chanceOther"] = 101; }, "Mike/Mike02",
         "chanceOther"},
        {"an unknown work", [](Json& d) { d["minWorkWithoutCracks"] = "Work999"; },
         "minWorkWithoutCracks", "no work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = LoadError(c.change);
        // The file, the entry and the cause must all appear in the one message, since that is what
        // a person editing the file has to go by.
        EXPECT_NE(error.find("phone.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.entry), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

}  // namespace
