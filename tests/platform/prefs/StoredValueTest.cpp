// Stored values are outside input: a row written by anyone reads back as
// the value it holds, or not at all, never as a wrapped or overflowed one.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <climits>
#include <filesystem>
#include <optional>

#include "platform/log/DebugLog.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/prefs/StoredValue.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefValue;
using platform::SqlitePrefStore;
using platform::StoredValue;

struct RowCase {
    const char* what;
    const char* row;  // key, kind, value as SQL
    // Empty when the store must skip the row, as if the key were not there.
    std::optional<PrefValue> read;
};

// Writes rows straight into a prefs table, then opens the folder through the store. Of the 18
// cases 6 must read back; the others have a value that does not match their kind, a number outside
// the type's range, or an unknown kind.
TEST(StoredValue, EveryStoredRowReadsAsItsValueOrNotAtAll) {
    const RowCase cases[] = {
        {"an int", "'int', 0, 5", PrefValue(5)},
        {"the least int", "'least', 0, -2147483648", PrefValue(INT_MIN)},
        {"an int past int's range", "'wide', 0, 99999999999", std::nullopt},
        {"an int kind holding text", "'int text', 0, '5'", std::nullopt},
        {"an int kind holding a real", "'int real', 0, 2.5", std::nullopt},
        {"an int kind holding nothing", "'int null', 0, NULL", std::nullopt},
        {"a float", "'float', 1, 2.5", PrefValue(2.5f)},
        {"a float stored whole", "'float whole', 1, 3", PrefValue(3.0f)},
        {"a health past float's range", "'Save index 0 Health', 1, 1e39", std::nullopt},
        {"a float past float's range below", "'float low', 1, -1e39", std::nullopt},
        {"an infinite float", "'float inf', 1, 9e999", std::nullopt},
        {"a float kind holding text", "'float text', 1, 'x'", std::nullopt},
        {"a string", "'string', 2, 'Вася'", PrefValue(std::string("Вася"))},
        {"a string of broken UTF-8, kept as bytes", "'broken', 2, CAST(X'C328FF' AS TEXT)",
         PrefValue(std::string("\xC3\x28\xFF"))},
        {"a string kind holding a number", "'string int', 2, 5", std::nullopt},
        {"a string kind holding a blob", "'string blob', 2, X'00FF'", std::nullopt},
        {"an unknown kind", "'kind 7', 7, 1", std::nullopt},
        {"a kind past every range", "'kind wide', 99999999999999, 1", std::nullopt},
    };
    char pattern[] = "/tmp/coinspire-values-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    platform::DebugLog::SetEcho(false);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / SqlitePrefStore::FileName).c_str(), &db), SQLITE_OK);
        // The table has to match the store's own layout, or the whole file would be set aside and
        // no row would be read.
        std::string sql =
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
            // A key that is not text is skipped as well.
            "INSERT INTO prefs VALUES(X'6B6579', 0, 1);";
        // Each row is pasted in as SQL, so the type SQLite stores is the one its literal has, such
        // as NULL, a blob or an infinite real.
        for (const RowCase& c : cases) sql += std::string("INSERT INTO prefs VALUES(") + c.row + ");";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    auto opened = SqlitePrefStore::Open(dir);
    ASSERT_TRUE(opened.store) << opened.message;
    // Rows that cannot be read are skipped without a message; they do not make the store count as
    // damaged.
    EXPECT_TRUE(opened.message.empty()) << opened.message;
    int kept = 0;
    opened.store->ForEach([&kept](const std::string&, const PrefValue&) { ++kept; });
    int expected = 0;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string row = c.row;
        // Cuts the key out of the row's SQL. In "'int', 0, 5" the second quote is at index 4, so
        // substr(1, 3) gives "int". This works as long as no key contains a quote.
        const std::string key = row.substr(1, row.find('\'', 1) - 1);
        EXPECT_EQ(opened.store->Get(key), c.read);
        expected += c.read ? 1 : 0;
    }
    // Catches rows kept under a key that no case asks for, such as the blob key inserted first.
    EXPECT_EQ(kept, expected);
    // Closes the store before its folder is removed.
    opened.store.reset();
    platform::DebugLog::SetEcho(true);
    fs::remove_all(dir);
}

struct IntegerCase {
    const char* text;
    std::optional<std::int64_t> value;
};

// Both ends of the range are inclusive: -12 and 2147483646 are accepted, and the numbers one past
// them are not. Signs other than a minus, spaces, trailing characters and exponents are refused,
// not skipped. The number of eleven digits fits 64 bits and fails only the range; the one of
// twenty digits does not fit 64 bits at all.
TEST(StoredValue, ReadsOnlyWholeDecimalNumbersWithinTheRange) {
    const IntegerCase cases[] = {
        {"0", 0},
        {"-12", -12},
        {"2147483646", 2147483646},
        {"2147483647", std::nullopt},
        {"-13", std::nullopt},
        {"", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(StoredValue::ParseInteger(c.text, -12, 2147483646), c.value) << '"' << c.text << '"';
    }
}

TEST(StoredValue, TakesTheWholePartOnlyOfNumbersAnIntegerHolds) {
    EXPECT_EQ(StoredValue::FloorToInteger(99.9), 99);
    // Rounds down, not towards zero: a plain cast would give 0.
    EXPECT_EQ(StoredValue::FloorToInteger(-0.5), -1);
    EXPECT_EQ(StoredValue::FloorToInteger(-9223372036854775808.0), INT64_MIN);
    // This is 2^63, one more than INT64_MAX. INT64_MAX itself turns into this value when converted
    // to double, so a "greater than" check against it would let the number through.
    EXPECT_EQ(StoredValue::FloorToInteger(9223372036854775808.0), std::nullopt);
    EXPECT_EQ(StoredValue::FloorToInteger(FLT_MAX), std::nullopt);
    EXPECT_EQ(StoredValue::FloorToInteger(1e39), std::nullopt);
    EXPECT_EQ(StoredValue::FloorToInteger(-HUGE_VAL), std::nullopt);
    // Every ordered comparison with NaN is false, so a range check has to be written so that this
    // ends in a refusal.
    EXPECT_EQ(StoredValue::FloorToInteger(NAN), std::nullopt);
}

}  // namespace
