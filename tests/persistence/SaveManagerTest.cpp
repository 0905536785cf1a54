// The key scheme and encodings of the lives in the store.
#include <gtest/gtest.h>

#include <vector>

#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/DeviceClock.h"

namespace {

using platform::DateTime;
using platform::DeviceClock;
using platform::MemoryPrefStore;
using platform::Prefs;

// SaveManager, Prefs and DeviceClock keep their state in statics, so a test that left anything
// behind would change the next one. Each test therefore starts with an empty in-memory store, no
// life chosen and a clock that stands still.
class SaveManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::Use(&store_);
        SaveManager::CurrentSaveIndex(-1);
        // The defaults for dates are derived from this moment: the tests expect 1 December 2026 as
        // the current date of an unwritten life and 1 December 2008, eighteen years earlier, as
        // its birth.
        DeviceClock::SetManual(DateTime(2026, 12, 23, 15, 30));
    }
    void TearDown() override {
        // The store is a member of the fixture and dies with it, so the global pointer to it has
        // to be cleared here.
        Prefs::Use(nullptr);
        SaveManager::CurrentSaveIndex(-1);
        DeviceClock::UseSystem();
    }
    MemoryPrefStore store_;
};

// StartNewGame takes the count as the new index and raises the count by one: 0 leaves "Saves" at
// 1, and the next life gets 1. The two keys at the end are "Saves" and the "Available" entry of
// life 0.
TEST_F(SaveManagerTest, SaveIndicesGrowAndAreNeverReused) {
    EXPECT_EQ(SaveManager::SavesCount(), 0);
    SaveManager::StartNewGame();
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 0);
    EXPECT_EQ(store_.GetInt("Saves", -1), 1);
    // Deleting a life just marks it unavailable. The count stays at 1, so the next game gets index
    // 1 and cannot inherit the old keys of life 0.
    SaveManager::SaveAvailable(false, 0);  // the only life deleted
    SaveManager::StartNewGame();
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 1);
    EXPECT_EQ(SaveManager::SavesCount(), 2);
    // A new life writes nothing of its own.
    EXPECT_EQ(store_.Size(), 2u);
}

// The stored count is outside input: the lives are the keys there are, and
// a new one never takes an index a life holds nor counts past int.
struct CountCase {
    const char* what;
    int saves;
    // In ascending order, since the test compares the whole list with what SaveIndices returns.
    std::vector<int> lives;
    // The larger of the count and the highest life plus one: count 1 with lives 0 and 7 gives 8.
    // Where that would run past the limit, it is the lowest free index instead, so lives 0, 1 and
    // 3 give 2.
    int next;
};

TEST_F(SaveManagerTest, LivesAreTheKeysThereAreAndANewOneTakesAFreeIndex) {
    const CountCase cases[] = {
        {"the count past the lives", 5, {0, 2}, 5},
        {"lives past the count", 1, {0, 7}, 8},
        {"a negative count", -40, {3}, 4},
        {"the highest count", 2147483647, {0, 1, 3}, 2},
        {"a life at the highest index", 0, {0, SaveManager::MaxSaveIndex}, 1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, and lives left from the case before would be counted as well.
        store_.DeleteAll();
        SaveManager::SavesCount(c.saves);
        for (int life : c.lives) SaveManager::SavePlayerName("Life", life);
        // Three keys that resemble a life's but must not be listed as one: an index too large for
        // int, a negative index, and an index with no field name after it.
        store_.SetInt("Save index 99999999999 PlayerName", 1);
        store_.SetInt("Save index -1 PlayerName", 1);
        store_.SetInt("Save index 4", 1);
        EXPECT_EQ(SaveManager::SaveIndices(), c.lives);
        SaveManager::StartNewGame();
        EXPECT_EQ(SaveManager::CurrentSaveIndex(), c.next);
        // Adding one to the highest count, 2147483647, would overflow, so the count is checked to
        // stay at zero or above.
        EXPECT_GT(SaveManager::SavesCount(), -1);
    }
}

// Nothing is ever stored under life 5, so each value comes from the loader itself or, for
// LoadMobileUser, from the caller's argument. The -1 results mark an empty slot and an experience
// that was never recorded.
TEST_F(SaveManagerTest, ANeverWrittenLifeReadsItsDefaults) {
    EXPECT_EQ(SaveManager::LoadPlayerMoney(5), 1000);
    EXPECT_EQ(SaveManager::LoadPlayerHealth(5), 100.0f);
    EXPECT_EQ(SaveManager::LoadPlayerMood(5), 100.0f);
    EXPECT_EQ(SaveManager::LoadPlayerMaxAge(5), 90);
    EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(5), DateTime(2026, 12, 1));
    EXPECT_EQ(SaveManager::LoadPlayerDateBirth(5), DateTime(2008, 12, 1));
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Car, 5), -1);
    EXPECT_EQ(SaveManager::LoadExperience("WorkCleaner", 5), -1);
    EXPECT_TRUE(SaveManager::LoadRevivalable(5));
    EXPECT_TRUE(SaveManager::LoadAvailable(5));
    EXPECT_EQ(SaveManager::LoadDeathType(5), DeathType::NotDead);
    EXPECT_EQ(SaveManager::LoadQuickDate("HealthPills", 5), DateTime::MinValue());
    EXPECT_EQ(SaveManager::LoadMobileUser("Mom", "nothing", 5), "nothing");
}

struct KeyCase {
    const char* what;
    std::function<void()> write;
    // The complete list of keys the write may leave behind, not just one among others.
    std::string key;
};

// With life 2 current, a write that names no life must land under 2, while an explicit index wins,
// as in "Save index 3 Money".
TEST_F(SaveManagerTest, EveryDatumGoesUnderItsExactKey) {
    SaveManager::CurrentSaveIndex(2);
    // Keys are compared to the last character: the space that ends "Save index 2 Death type "
    // belongs to the key, and trimming it would cut players off from values already stored. The
    // potion is passed a 7 and still goes under "LifePotion" with no index.
    const std::vector<KeyCase> cases = {
        {"money", [] { SaveManager::SavePlayerMoney(5, 3); }, "Save index 3 Money"},
        {"current save", [] { SaveManager::SavePlayerMoney(5); }, "Save index 2 Money"},
        {"car slot", [] { SaveManager::SaveCurrentIndex(ItemType::Car, 1, 0); },
         "Save index 0 Current index Car"},
        {"work experience", [] { SaveManager::SaveExperience("WorkK", 4); },
         "Save index 2 Experience WorkK"},
        {"death type", [] { SaveManager::SaveDeathType(DeathType::Age); }, "Save index 2 Death type "},
        {"ads total", [] { SaveManager::SaveAdsTotalCount(1); }, "Save index 2 Ads total count "},
        {"ads count", [] { SaveManager::SaveAdsCount(AdType::Resuscitation, 2); },
         "Save index 2 Ads count Resuscitation"},
        {"ads time", [] { SaveManager::SaveAdsLastTime(AdType::Work, DateTime(2020, 1, 1)); },
         "Save index 2 Ads last time Work"},
        {"event", [] { SaveManager::SaveEvent(MobileEventType::NoDoctor, true); },
         "Save index 2 Event NoDoctor"},
        {"tutorial step", [] { SaveManager::SaveTutorComplited("Slot", true); },
         "Save index 2 Tutor Complited Slot"},
        {"promo", [] { SaveManager::SavePromoRewardReceived(true); },
         "Save index 2 Promo reward received "},
        {"potion, shared", [] { SaveManager::SavePlayerLifePotion(DateTime(2030, 1, 1), 7); },
         "LifePotion"},
    };
    for (const auto& c : cases) {
        // Emptied before each write, so the list gathered below shows a stray extra key as well as
        // a missing one.
        store_.DeleteAll();
        c.write();
        std::vector<std::string> keys;
        store_.ForEach([&](const std::string& key, const auto&) { keys.push_back(key); });
        EXPECT_EQ(keys, std::vector<std::string>{c.key}) << c.what;
    }
}

// An index of -1 is used in the key as it is. The value is stored, but the listing test above
// shows that such a key does not count as a life.
TEST_F(SaveManagerTest, WithNoLifeChosenTheCurrentSaveIsMinusOne) {
    SaveManager::SavePlayerMoney(7);
    EXPECT_TRUE(store_.HasKey("Save index -1 Money"));
}

TEST_F(SaveManagerTest, LongsAndDatesAreDecimalText) {
    // Nine billion does not fit in 32 bits, so a cut anywhere between saving and loading would
    // show.
    SaveManager::SavePlayerMoney(-9000000000LL, 0);
    EXPECT_EQ(store_.GetString("Save index 0 Money", ""), "-9000000000");
    EXPECT_EQ(SaveManager::LoadPlayerMoney(0), -9000000000LL);
    const DateTime date(2031, 5, 6, 7, 8, 9);
    SaveManager::SavePlayerDateCurrent(date, 0);
    EXPECT_EQ(store_.GetString("Save index 0 DateCurrent", ""), std::to_string(date.Ticks()));
    EXPECT_EQ(SaveManager::LoadPlayerDateCurrent(0), date);
}

struct StoredTextCase {
    std::string text;
    std::int64_t money;
};

// The whole text has to be a number: "12abc" gives 0 and not 12, and a value past 64 bits gives 0
// and not the nearest limit. This differs from a missing key, which reads as the starting 1000.
TEST_F(SaveManagerTest, MoneyTextThatIsNotANumberReadsZero) {
    const std::vector<StoredTextCase> cases = {
        {"12", 12}, {"-3", -3}, {"abc", 0}, {"12abc", 0}, {"", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        store_.SetString("Save index 0 Money", c.text);
        EXPECT_EQ(SaveManager::LoadPlayerMoney(0), c.money) << '"' << c.text << '"';
    }
}

// Zero and negative ticks are treated like unreadable text, so the caller's fallback comes back
// and not a date at the start of the calendar.
TEST_F(SaveManagerTest, ADateOfZeroOrNonsenseReadsTheCallersDefault) {
    const DateTime fallback(2000, 2, 3);
    for (const std::string text : {"0", "zero", "-5"}) {
        store_.SetString("Save index 0 Daily next date", text);
        EXPECT_EQ(SaveManager::LoadDailyNextDate(fallback, 0), fallback) << text;
    }
}

// The flag is true for exactly 1, not for any nonzero number. A missing key is another matter: it
// reads as true for this flag.
TEST_F(SaveManagerTest, OnlyAStoredOneReadsTrue) {
    for (int stored : {0, 2, -1}) {
        store_.SetInt("Save index 0 Available", stored);
        EXPECT_FALSE(SaveManager::LoadAvailable(0)) << stored;
    }
    store_.SetInt("Save index 0 Available", 1);
    EXPECT_TRUE(SaveManager::LoadAvailable(0));
}

TEST_F(SaveManagerTest, TheTutorialIsOnByDefaultOnlyForTheFirstLifeOrTheCurrentOne) {
    EXPECT_TRUE(SaveManager::LoadTutorEnabled(0));
    EXPECT_TRUE(SaveManager::LoadTutorEnabled(-1));
    EXPECT_FALSE(SaveManager::LoadTutorEnabled(2));
}

// A win also ends the life, so IsDead holds for it too. Life 2 has no stored death type, reads as
// NotDead and counts as alive.
TEST_F(SaveManagerTest, DeathTypesClassifyTheLife) {
    SaveManager::SaveDeathType(DeathType::Win, 0);
    SaveManager::SaveDeathType(DeathType::Mood, 1);
    EXPECT_TRUE(SaveManager::IsWin(0));
    EXPECT_TRUE(SaveManager::IsDead(0));
    EXPECT_FALSE(SaveManager::IsWin(1));
    EXPECT_TRUE(SaveManager::IsDead(1));
    EXPECT_FALSE(SaveManager::IsDead(2));
}

TEST_F(SaveManagerTest, BoostsOutliveAChangeOfLife) {
    SaveManager::StartNewGame();
    SaveManager::SavePlayerWorkTime(DateTime(2027, 1, 1));
    SaveManager::StartNewGame();
    // The boost was saved in life 0, and life 1 has been started since. Both must read the same
    // date, which means the key carries no index.
    SaveManager::CurrentSaveIndex(0);
    EXPECT_EQ(SaveManager::LoadPlayerWorkTime(), DateTime(2027, 1, 1));
    EXPECT_EQ(SaveManager::LoadPlayerWorkTime(1), DateTime(2027, 1, 1));
}

}  // namespace
