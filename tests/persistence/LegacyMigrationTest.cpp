// The one-time conversion of a store written by the earlier version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "phone/MobileUserSave.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "persistence/LegacyFixture.h"

namespace {

using platform::DateTime;
using platform::DebugLog;
using platform::DeviceClock;
using platform::MemoryPrefStore;
using platform::PrefValue;
using platform::Prefs;

// The key text must match to the character, including a suffix that ends in a space: Key(0, "Death
// type ") gives "Save index 0 Death type " with the space kept.
std::string Key(int save, const std::string& suffix) {
    return "Save index " + std::to_string(save) + " " + suffix;
}

// Dates are expected as the decimal text of their tick count, so a date entry in the tables holds
// a string, as the money entries do.
std::string Ticks(DateTime date) { return std::to_string(date.Ticks()); }

// Gives each test an empty in-memory store, a stopped clock and a quiet, empty log. The tests fill
// the store, run SaveManager::CheckSaveVersion() and then look either at the raw keys in store_ or
// at what SaveManager loads back.
class LegacyMigrationTest : public testing::Test {
protected:
    void SetUp() override {
        // SaveManager is called without a store argument, so the fixture's store has to be put
        // behind Prefs before a test saves or converts anything.
        Prefs::Use(&store_);
        // As the start has it before the menu converts anything.
        ItemsController::LoadCatalogue();
        // The conversion writes times taken from the clock, such as the boosts. With the clock
        // held at a known moment they can be compared exactly.
        DeviceClock::SetManual(legacytest::ConversionTime());
        DebugLog::SetEcho(false);
        // Several tests expect a message exactly once, so lines left by an earlier test must not
        // be counted.
        DebugLog::Clear();
    }
    void TearDown() override {
        // store_ is destroyed with the fixture right after this, so Prefs must let go of its
        // address first.
        Prefs::Use(nullptr);
        DeviceClock::UseSystem();
        DebugLog::SetEcho(true);
    }

    // Ownership of a key is decided by SaveManager::SaveIndexOf, not by its spelling here. Old
    // texts such as "Save 6" do not count as keys of life 6, which is why a test can expect a
    // single key while the old text is still in the store.
    std::vector<std::string> KeysOfSave(int save) const {
        std::vector<std::string> keys;
        store_.ForEach([&](const std::string& key, const PrefValue&) {
            if (SaveManager::SaveIndexOf(key) == save) keys.push_back(key);
        });
        return keys;
    }

    MemoryPrefStore store_;
};

// One key and the value it must hold. The value is written in its stored type: 80.5f for a float,
// 95 for an int, std::string("12345") for text.
struct Expected {
    std::string key;
    PrefValue value;
};

// Checks the listed keys and ignores others in the store. A missing key ends this helper through
// ASSERT_NE, before the null value is read, but the calling test goes on; a wrong value is
// reported and the rest of the table is still checked.
void ExpectEntries(const MemoryPrefStore& store, const std::vector<Expected>& table) {
    for (const Expected& e : table) {
        const PrefValue* value = store.Find(e.key);
        ASSERT_NE(value, nullptr) << e.key;
        EXPECT_EQ(*value, e.value) << e.key;
    }
}

// Three stores pass through the check here: an empty one, one with lives of the present scheme,
// and one marked with a later version. None of them may have a life added or altered.
TEST_F(LegacyMigrationTest, AStoreWithNoOldLivesGetsOnlyTheTwoMarks) {
    SaveManager::CheckSaveVersion();
    // Comparing the whole snapshot catches an extra key as well as a missing one. The version is
    // text and the reserved count an int.
    EXPECT_EQ(legacytest::Snapshot(store_),
              (std::map<std::string, PrefValue>{{"Save version", std::string("001")},
                                                {"Saves count reserv", 0}}));

    // A present-day store, marked or not, keeps its lives as they are.
    store_.DeleteAll();
    // With an argument SavesCount sets the count, and without one it reads it. SavePlayerMoney
    // takes the value first and the life's index second, so life 1 gets 77.
    SaveManager::SavesCount(2);
    SaveManager::SavePlayerMoney(77, 1);
    auto before = legacytest::Snapshot(store_);
    SaveManager::CheckSaveVersion();
    // The expected store is the one from before plus the two marks; emplace leaves a key that is
    // already there as it was.
    before.emplace("Save version", std::string("001"));
    before.emplace("Saves count reserv", 0);
    EXPECT_EQ(legacytest::Snapshot(store_), before);

    // The store now has an old-style "Saves count", which would call for a conversion, next to
    // version "002". The version has to win.
    store_.SetString("Save version", "002");
    store_.SetString("Saves count", "1");
    before = legacytest::Snapshot(store_);
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(legacytest::Snapshot(store_), before) << "a later scheme's store is not converted";
}

// The full life of slot 0, key by key.
TEST_F(LegacyMigrationTest, AFullLifeIsWrittenFieldByFieldUnderItsOwnIndex) {
    legacytest::LoadOldStore(store_);
    SaveManager::CheckSaveVersion();
    const DateTime now = legacytest::ConversionTime();
    // The table fixes the stored type along with the value: flags, indices and states are ints,
    // health and mood floats, money and dates text. Goal states follow (n * 7) % 4, which keeps
    // them between 0 and 3: GoalCloth07 with n = 30 gives 210 % 4 = 2, and GoalStudy14 with n = 65
    // gives 455 % 4 = 3.
    ExpectEntries(store_, {
        {Key(0, "Available"), 1},
        {Key(0, "Death type "), 0},
        {Key(0, "PlayerName"), std::string("Жозефина")},
        {Key(0, "Money"), std::string("12345")},
        {Key(0, "ReceivedMoney"), std::string("50000")},
        {Key(0, "Health"), 80.5f},
        {Key(0, "Mood"), 60.25f},
        {Key(0, "DateBirth"), Ticks(DateTime(2000, 5, 17, 8, 0, 0))},
        {Key(0, "DateCurrent"), Ticks(DateTime(2031, 2, 3, 10, 20, 30))},
        {Key(0, "MaxAge"), 95},
        {Key(0, "Slot sum"), std::string("-750")},
        {Key(0, "Slot bonus"), 3},
        {Key(0, "Roulette sum"), std::string("1200")},
        {Key(0, "Roulette bonus"), 2},
        {Key(0, "Tutor enabled"), 0},
        {Key(0, "Tutor Complited 0"), 1},
        {Key(0, "Tutor Complited 2"), 0},
        {Key(0, "Goal state GoalWork7Max"), 0},
        {Key(0, "Goal state GoalWorkFirst"), 3},
        {Key(0, "Goal state GoalWork1Max"), 2},
        {Key(0, "Goal state GoalWork6Max"), 1},
        {Key(0, "Goal state GoalHome01"), 0},
        {Key(0, "Goal state GoalCloth07"), (30 * 7) % 4},
        {Key(0, "Goal state GoalStudy14"), (65 * 7) % 4},
        {Key(0, "Goal state GoalCar16"), (81 * 7) % 4},
        {Key(0, "Goal state GoalSlot1"), (82 * 7) % 4},
        {Key(0, "Goal state GoalRoulette6"), (93 * 7) % 4},
        {Key(0, "Goal state "), (94 * 7) % 4},
        {Key(0, "Current index Cloth"), 3},
        {Key(0, "Current index Car"), 2},
        {Key(0, "Current index Home"), 4},
        {Key(0, "Current index Food"), 1},
        {Key(0, "Current index Family"), 0},
        {Key(0, "Current index Cat"), 1},
        {Key(0, "Current index Dog"), -1},
        {Key(0, "Current index Work"), 2},
        {Key(0, "Current index WorkAdditional"), 1},
        {Key(0, "Current index Study1"), 2},
        {Key(0, "Current index Study2"), -1},
        {Key(0, "Is reached Cloth04"), 1},
        {Key(0, "Is reached Cloth05"), 0},
        {Key(0, "Is reached ClothPremium1"), 1},
        {Key(0, "Is reached ClothPremium2"), 0},
        {Key(0, "Is reached Car16"), 0},
        {Key(0, "Is reached CarPremium2"), 1},
        {Key(0, "Is reached Home05"), 1},
        {Key(0, "Is reached Food12"), 0},
        {Key(0, "Is reached Family01"), 1},
        {Key(0, "Experience Study01"), 12},
        {Key(0, "Experience Study14"), -1},
        {Key(0, "Experience StudyPremium01"), 2},
        {Key(0, "Experience Work101"), 0},
        {Key(0, "Experience Work103"), 2},
        {Key(0, "Experience Work709"), -1},
        {Key(0, "Experience Work111"), 5},
        {Key(0, "Experience Work112"), 1},
        {Key(0, "Quick Date Health01"), Ticks(DateTime(2031, 1, 30, 9, 0, 0))},
        {Key(0, "Quick Date Mood06"), Ticks(DateTime(2031, 2, 1, 18, 45, 0))},
        {Key(0, "Daily day number"), 3},
        {Key(0, "Daily next date"), Ticks(DateTime(2026, 12, 25, 6, 0, 0))},
        {Key(0, "Mobile next event date"), Ticks(DateTime(2031, 3, 1))},
        {Key(0, "Event Girl"), 1},
        {Key(0, "Event Careerist"), 0},
        {Key(0, "Event Azart"), 1},
        {Key(0, "Event Idiot"), 0},
        // The last life converted, slot 8, decides the boosts all lives share.
        {"LifePotion", Ticks(now)},
        {"WorkTime", Ticks(now.AddSeconds(1800.5))},
    });
    EXPECT_FALSE(store_.HasKey(Key(0, "Is reached Cloth14"))) << "a position past the list has no key";
    // Lives that ended get this key with 0, as slots 2, 3 and 5 show in the next test. For a
    // running life the key itself must be absent.
    EXPECT_FALSE(store_.HasKey(Key(0, "Revivalable"))) << "a running life goes on";

    // The contacts as the phone reads them, in the list's order.
    std::string problem;
    // Each stored text goes through MobileUserSave::Parse rather than a text comparison. The
    // assertion on chat comes before its Story is read, because a failed parse leaves nothing to
    // dereference.
    for (const char* contact : {"Darling", "Mike", "Bank"}) {
        const std::string text = store_.GetString(Key(0, std::string("Mobile user ") + contact), "");
        const auto chat = MobileUserSave::Parse(text, problem);
        ASSERT_TRUE(chat) << contact << ": " << problem;
        EXPECT_EQ(chat->Story.size(), 2u);
    }
    // The result is dereferenced unchecked because the loop above has already proved that Mike's
    // text parses.
    EXPECT_EQ(MobileUserSave::Parse(store_.GetString(Key(0, "Mobile user Mike"), ""), problem)
                  ->Story[0].money, 10);
    EXPECT_FALSE(store_.HasKey(Key(0, "Mobile user Doctor")));
    EXPECT_EQ(legacytest::LogLinesWith("Old save 0: the chat with Doctor cannot be read"), 1)
        << "a chat the phone cannot read costs that chat, not the life";
}

// One old slot and the entries that set it apart. The list is partial, so a slot may appear in
// more than one case, as slot 2 does.
struct LifeCase {
    const char* what;
    int save;
    std::vector<Expected> entries;
};

TEST_F(LegacyMigrationTest, EachOldSlotBecomesTheLifeItWas) {
    legacytest::LoadOldStore(store_);
    SaveManager::CheckSaveVersion();
    // Each case picks a slot whose old record leads to a different outcome. In the death types 0
    // is a running life, 1 a win, 3 the mood ending and 4 old age. The 5000000000 of slot 3 is
    // past the 2147483647 a 32-bit int can hold, so it also shows that money survives as text.
    const LifeCase cases[] = {
        {"a dead life with a mood ending", 2,
         {{Key(2, "Death type "), 3}, {Key(2, "Revivalable"), 0}, {Key(2, "Money"), std::string("-300")}}},
        {"a won life, whatever its death fields say", 3,
         {{Key(3, "Death type "), 1}, {Key(3, "Revivalable"), 0},
          {Key(3, "Money"), std::string("5000000000")}}},
        {"the oldest form: its one course is the first, a long first course counts 9", 4,
         {{Key(4, "Current index Study1"), 4},
          {Key(4, "Current index Study2"), -1},
          {Key(4, "Experience Study01"), 9},
          {Key(4, "Experience Study02"), 3},
          {Key(4, "Daily day number"), 6}}},
        {"a dead life with neither ending set died of age", 5,
         {{Key(5, "Death type "), 4}, {Key(5, "Revivalable"), 0}}},
        {"no daily record: a fresh calendar", 2,
         {{Key(2, "Daily day number"), 0}, {Key(2, "Daily next date"), std::string("0")}}},
    };
    for (const LifeCase& c : cases) {
        // ExpectEntries reports its own lines, which are the same for all cases; the trace adds
        // which case failed.
        SCOPED_TRACE(c.what);
        ExpectEntries(store_, c.entries);
    }
    // Slot 1 becomes a deleted life: the one key it has says that it is not available, and no
    // other field is written.
    EXPECT_EQ(KeysOfSave(1), std::vector<std::string>{Key(1, "Available")});
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store_.GetInt(Key(1, "Available"), -1), 0);
}

TEST_F(LegacyMigrationTest, TheCountIsRetiredAndTheOldTextsStay) {
    legacytest::LoadOldStore(store_);
    std::map<std::string, PrefValue> old = legacytest::Snapshot(store_);
    SaveManager::CheckSaveVersion();
    // The old store has slots 0 to 8, and deleted and unreadable ones count too, which makes 9.
    EXPECT_EQ(SaveManager::SavesCount(), 9);
    EXPECT_FALSE(store_.HasKey("Saves count"));
    EXPECT_EQ(store_.GetInt("Saves count reserv", -1), 9);
    EXPECT_EQ(store_.GetString("Save version", ""), "001");
    // "Saves count" is the one old key the conversion removes, its number moving to "Saves count
    // reserv". Whatever else was in the store before must still have the same value, so the old
    // texts remain as a source.
    old.erase("Saves count");
    for (const auto& [key, value] : old) EXPECT_EQ(store_.Get(key), value) << key;

    // A second run, and a menu opened again, change nothing.
    const auto converted = legacytest::Snapshot(store_);
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(legacytest::Snapshot(store_), converted);
}

// The slots the older version could leave behind that hold no life to play.
TEST_F(LegacyMigrationTest, ASlotThatCannotBeReadIsKeptListedAndLogged) {
    legacytest::LoadOldStore(store_);
    // Taken before the conversion, so that the text left afterwards can be compared with it
    // unchanged.
    const std::string torn = store_.GetString("Save 6", "");
    SaveManager::CheckSaveVersion();

    EXPECT_EQ(KeysOfSave(6), std::vector<std::string>{Key(6, "Unreadable")});
    EXPECT_TRUE(SaveManager::LoadUnreadable(6));
    // No "Available" key is written for this slot, yet the life must count as available, or it
    // would drop out of the list like a deleted one.
    EXPECT_TRUE(SaveManager::LoadAvailable(6));
    EXPECT_EQ(store_.GetString("Save 6", ""), torn);
    EXPECT_EQ(legacytest::LogLinesWith("Old save 6 cannot be read"), 1);

    // An empty slot has nothing to keep: it is written as a deleted life.
    EXPECT_EQ(KeysOfSave(7), std::vector<std::string>{Key(7, "Available")});
    EXPECT_FALSE(SaveManager::LoadAvailable(7));
    EXPECT_EQ(legacytest::LogLinesWith("Old save 7"), 1);
}

// Here the slot has the wrong stored type rather than broken text. It is treated like a torn slot,
// and the int is left in place.
TEST_F(LegacyMigrationTest, ASlotHoldingANumberIsKeptAndListedAsUnreadable) {
    store_.SetString("Saves count", "1");
    store_.SetInt("Save 0", 5);
    SaveManager::CheckSaveVersion();
    EXPECT_TRUE(SaveManager::LoadUnreadable(0));
    EXPECT_EQ(store_.GetInt("Save 0", 0), 5);
}

// The daily rewards have a text of their own beside the life's, so a fault in one must not cost
// the other: the name still loads, and the day is 0, as for a slot with no daily record.
TEST_F(LegacyMigrationTest, ADailyRecordThatCannotBeReadStartsTheCalendarAfresh) {
    store_.SetString("Saves count", "1");
    store_.SetString("Save 0", R"({"playerName":"A"})");
    store_.SetString("DailySave 0", R"({"day":"three"})");
    SaveManager::CheckSaveVersion();
    EXPECT_EQ(SaveManager::LoadPlayerName(0), "A");
    EXPECT_EQ(SaveManager::LoadDailyDayNumber(-1, 0), 0);
    EXPECT_EQ(legacytest::LogLinesWith("daily rewards of old save 0 cannot be read"), 1);
}

TEST_F(LegacyMigrationTest, ContactsPastTheGamesFifteenStayInTheOldTextOnly) {
    legacytest::LoadOldStore(store_);
    SaveManager::CheckSaveVersion();
    int contacts = 0;
    for (const std::string& key : KeysOfSave(8)) {
        // The suffix "Mobile user " with its space picks out the contacts; "Mobile next event
        // date" does not match it.
        contacts += key.find("Mobile user ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(contacts, 15);
    EXPECT_TRUE(store_.HasKey(Key(8, "Mobile user Boss02")));
    // The message gives the full number found, 17, so two contacts were left out of the new keys.
    EXPECT_EQ(legacytest::LogLinesWith("Old save 8 has 17 phone contacts"), 1);
}

// Today's version left old stores unconverted and unmarked, and lives
// started since took the same indices: they must not be overwritten.
TEST_F(LegacyMigrationTest, OldLivesFollowLivesOfThePresentSchemeInsteadOfOverwritingThem) {
    legacytest::LoadOldStore(store_);
    // Added after the old store is loaded, these make lives 0 and 1 of the present scheme stand
    // beside old slots 0 to 8.
    SaveManager::SavesCount(2);
    SaveManager::SavePlayerName("Present", 0);
    SaveManager::SavePlayerMoney(5, 1);
    SaveManager::CheckSaveVersion();

    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Present");
    EXPECT_EQ(SaveManager::LoadPlayerMoney(1), 5);
    // Life 0 was given a name and nothing else. A second key here would mean that fields of old
    // slot 0 had leaked into it.
    EXPECT_EQ(KeysOfSave(0).size(), 1u);
    EXPECT_EQ(SaveManager::LoadPlayerName(2), "Жозефина");
    // Old slot n lands at index 2 + n, after the two present lives: the won life 3 becomes 5, the
    // unreadable 6 becomes 8, and the total is 2 + 9 = 11.
    EXPECT_EQ(SaveManager::LoadDeathType(2 + 3), DeathType::Win);
    EXPECT_TRUE(SaveManager::LoadUnreadable(2 + 6));
    EXPECT_EQ(SaveManager::SavesCount(), 2 + 9);
}

// The earlier version had fewer side gigs: its position names a gig, which
// today's list may hold at another place.
TEST_F(LegacyMigrationTest, TheCurrentWorksAreFoundByTheKeyTheirOldPlaceNames) {
    // Each row gives two old positions and the catalogue keys they must lead to: old main place 12
    // is Work302 and old additional place 4 is Work511.
    const struct {
        int oldMain, oldAdditional;
        const char *mainKey, *additionalKey;
    } cases[] = {{2, 1, "Work103", "Work112"}, {12, 4, "Work302", "Work511"}, {40, 9, "Work705", "Work611"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.additionalKey);
        // Each case starts from an empty store, so the marks and converted lives of the case
        // before cannot affect this one.
        store_.DeleteAll();
        legacytest::LoadOldStore(store_);
        // Just the two work positions of slot 0 are replaced; the rest of its record stays as the
        // fixture wrote it.
        nlohmann::json slot = nlohmann::json::parse(store_.GetString("Save 0", ""));
        slot["currentWorkIndex"] = c.oldMain;
        slot["currentWorkAdditionalIndex"] = c.oldAdditional;
        store_.SetString("Save 0", slot.dump());
        SaveManager::CheckSaveVersion();
        const Catalogue& catalogue = ItemsController::LoadedCatalogue();
        // -1 is an index that can really be stored, so -2 stands for a missing key. Both fail the
        // checks below, which must come before the value is used to index the catalogue.
        const int main = store_.GetInt(Key(0, "Current index Work"), -2);
        const int additional = store_.GetInt(Key(0, "Current index WorkAdditional"), -2);
        ASSERT_GE(main, 0);
        ASSERT_GE(additional, 0);
        EXPECT_EQ(catalogue.Works[main]->CommonKey(), c.mainKey);
        EXPECT_EQ(catalogue.WorksAdditional[additional]->CommonKey(), c.additionalKey);
        EXPECT_EQ(store_.GetString(Key(0, "Current key Work"), ""), c.mainKey) << "kept for later catalogues";
        EXPECT_EQ(store_.GetString(Key(0, "Current key WorkAdditional"), ""), c.additionalKey);
    }
}

// slotsRead is how many lives the conversion makes, and reserved is the number kept under "Saves
// count reserv". The two can differ.
struct CountCase {
    const char* what;
    std::string count;
    int slotsRead;
    int reserved;
};

TEST_F(LegacyMigrationTest, TheOldCountIsOutsideInput) {
    // The old store has nine slot texts. "3" stops after slots 0 to 2, while 2000000000 still ends
    // at nine lives but is kept as written, since it fits an int. "lots" gives no number, so the
    // nine slots found are kept as the count, and "-2" converts nothing.
    const CountCase cases[] = {
        {"a count below the slots there are", "3", 3, 3},
        {"a count past the last slot text", "2000000000", 9, 2000000000},
        {"a count that is not a number reads every slot there is", "lots", 9, 9},
        {"a negative count", "-2", 0, -2},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        store_.DeleteAll();
        legacytest::LoadOldStore(store_);
        store_.SetString("Saves count", c.count);
        SaveManager::CheckSaveVersion();
        EXPECT_EQ(SaveManager::SavesCount(), c.slotsRead);
        // The list of indices must agree with the count. With nine slots read it includes the
        // deleted lives 1 and 7 as well as the unreadable 6.
        EXPECT_EQ(SaveManager::SaveIndices().size(), static_cast<std::size_t>(c.slotsRead));
        // None of the cases expects 0, so a missing key fails here too.
        EXPECT_EQ(store_.GetInt("Saves count reserv", 0), c.reserved);
    }
}

}  // namespace
