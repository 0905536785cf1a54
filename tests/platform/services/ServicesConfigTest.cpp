/*
 * Writes small settings files into a temporary folder, reads them with ServicesConfig::Read and
 * checks both the values and the problems reported. Reading doesn't throw on bad input: it leaves
 * a default or empty value and adds a message to the list of the section concerned. The mediation,
 * debug, promotion and analytics sections have separate lists, so a test can tell that trouble in
 * one stays there. Other tests cover the form of keys and the choice of the default path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/data/DataFolder.h"
#include "platform/services/ServicesConfig.h"

using platform::ServicesConfig;

namespace {

// Makes 43 + 40 + 3 = 86 characters, with lower and upper case letters, a digit, an underscore and
// a hyphen, so the accepted kinds of character all occur.
const std::string Key = std::string(43, 'a') + std::string(40, 'Z') + "0_-";
const std::string Unit = "00ff00ff00ff00ff";

class ServicesConfigTest : public testing::Test {
protected:
    // Deleting a folder that was never created is not an error, so tests that write nothing can
    // use this too.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    ServicesConfig ReadText(const std::string& text) {
        std::filesystem::create_directories(folder_);
        const std::filesystem::path file = folder_ / "services.json";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Read opens the file. Each call overwrites the file of the one before.
        std::ofstream(file) << text;
        return ServicesConfig::Read(file);
    }

    // Key and unit are well formed here, so a case goes wrong only through what it adds. The added
    // text follows the unit directly and must therefore start with a comma, or be empty.
    static std::string Mediation(const std::string& members) {
        return R"({"mediation": {"sdkKey": ")" + Key + R"(", "rewardedAdUnitId": ")" + Unit +
               "\"" + members + "}}";
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("coinspire-services-" + std::to_string(::getpid()));
};

TEST_F(ServicesConfigTest, AWellFormedFileGivesEveryValue) {
    const ServicesConfig config = ReadText(
        Mediation(R"(, "loadDelaySeconds": 1.5, "failureRate": 0.25, "videoSeconds": 6)"));
    EXPECT_TRUE(config.IsValid());
    EXPECT_EQ(config.sdkKey, Key);
    EXPECT_EQ(config.rewardedAdUnitId, Unit);
    EXPECT_DOUBLE_EQ(config.loadDelaySeconds, 1.5);
    EXPECT_DOUBLE_EQ(config.failureRate, 0.25);
    EXPECT_DOUBLE_EQ(config.videoSeconds, 6);
}

TEST_F(ServicesConfigTest, TheVideoLengthMayBeLeftOut) {
    // Zero is a valid delay and a valid failure rate; of the numbers, only the video length has a
    // default.
    const ServicesConfig config =
        ReadText(Mediation(R"(, "loadDelaySeconds": 0, "failureRate": 0)"));
    EXPECT_TRUE(config.IsValid());
    EXPECT_DOUBLE_EQ(config.videoSeconds, ServicesConfig::DefaultVideoSeconds);
}

TEST_F(ServicesConfigTest, EveryMissingOrBadValueIsAProblem) {
    struct Case {
        const char* what;
        std::string text;
        int problems;
    };
    // An empty section lacks four required values: key, unit, delay and failure rate. Text that
    // can't be parsed, or that has no such section, counts as one problem instead of four. The
    // numeric key is written out in full because Mediation() always supplies a proper one.
    const Case cases[] = {
        {"not JSON", "{mediation", 1},
        {"no section", R"({"other": {}})", 1},
        {"empty section", R"({"mediation": {}})", 4},
        {"no delay", Mediation(R"(, "failureRate": 0)"), 1},
        {"negative delay", Mediation(R"(, "loadDelaySeconds": -1, "failureRate": 0)"), 1},
        {"rate above 1", Mediation(R"(, "loadDelaySeconds": 0, "failureRate": 1.5)"), 1},
        {"rate as text", Mediation(R"(, "loadDelaySeconds": 0, "failureRate": "low")"), 1},
        {"zero video",
         Mediation(R"(, "loadDelaySeconds": 0, "failureRate": 0, "videoSeconds": 0)"), 1},
        {"key as a number",
         R"({"mediation": {"sdkKey": 5, "rewardedAdUnitId": ")" + Unit +
             R"(", "loadDelaySeconds": 0, "failureRate": 0}})",
         1},
    };
    for (const Case& c : cases) {
        const ServicesConfig config = ReadText(c.text);
        EXPECT_EQ(static_cast<int>(config.problems.size()), c.problems) << c.what;
        for (const std::string& problem : config.problems) {
            // Messages may end up in a log, so they must not repeat the key.
            EXPECT_EQ(problem.find(Key), std::string::npos) << c.what;
        }
    }
}

TEST_F(ServicesConfigTest, AMissingFileIsOneProblem) {
    const ServicesConfig config = ServicesConfig::Read(folder_ / "absent.json");
    EXPECT_EQ(config.problems.size(), 1u);
}

TEST_F(ServicesConfigTest, SettingsThatCannotBeReadAreOneProblem) {
    // A folder with a file's name exists on disk but can't be read as text.
    std::filesystem::create_directories(folder_ / "a-folder.json");
    // Nesting this deep would exhaust the stack of a recursive parser without a depth limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A braced list is evaluated from left to right, so each text is written and read before the
    // next replaces it. 1e400 lies beyond the largest double, about 1.8e308. The last two texts
    // also lack required values, yet count as one problem, since a file that can't be read is not
    // checked any further.
    const std::vector<std::pair<std::string, ServicesConfig>> cases = {
        {"a folder", ServicesConfig::Read(folder_ / "a-folder.json")},
        {"too deep", ReadText(R"({"mediation": )" + deep + "}")},
        {"beyond a double", ReadText(Mediation(R"(, "failureRate": 1e400)"))},
        {"a member twice", ReadText(Mediation(R"(, "sdkKey": "x")"))},
    };
    for (const auto& [name, config] : cases) {
        EXPECT_EQ(config.problems.size(), 1u) << name;
        EXPECT_FALSE(config.IsValid()) << name;
    }
}

// The code is optional and apart from the advertisements: a bad one keeps
// the default, leaves the mediation usable and is never quoted back.
TEST_F(ServicesConfigTest, TheUnlockCodeIsTenDigitsFromOneToThree) {
    // Holds the section without the outer braces, so that a debug member can be put after it.
    const std::string mediation = R"("mediation": {"sdkKey": ")" + Key + R"(", "rewardedAdUnitId": ")" + Unit +
                                  R"(", "loadDelaySeconds": 0, "failureRate": 0})";
    struct Case {
        const char* name;
        std::string debug;  // the debug member, or nothing
        std::string code;
        bool problem;
    };
    // Leaving the section out is fine, but a section without a code is a problem. The code must be
    // a text: a number is refused even when its digits would fit.
    const Case cases[] = {
        {"not set", "", ServicesConfig::DefaultUnlockCode, false},
        {"set", R"(, "debug": {"unlockCode": "3332221113"})", "3332221113", false},
        {"a zero", R"(, "debug": {"unlockCode": "3332221110"})", ServicesConfig::DefaultUnlockCode, true},
        {"a four", R"(, "debug": {"unlockCode": "4332221113"})", ServicesConfig::DefaultUnlockCode, true},
        {"nine digits", R"(, "debug": {"unlockCode": "333222111"})", ServicesConfig::DefaultUnlockCode, true},
        {"eleven digits", R"(, "debug": {"unlockCode": "33322211133"})", ServicesConfig::DefaultUnlockCode, true},
        {"a number", R"(, "debug": {"unlockCode": 1111111111})", ServicesConfig::DefaultUnlockCode, true},
        {"no code", R"(, "debug": {})", ServicesConfig::DefaultUnlockCode, true},
        {"not a section", R"(, "debug": "3332221113")", ServicesConfig::DefaultUnlockCode, true},
    };
    for (const Case& c : cases) {
        const ServicesConfig config = ReadText("{" + mediation + c.debug + "}");
        EXPECT_EQ(config.debugUnlockCode, c.code) << c.name;
        EXPECT_EQ(config.debugProblems.size(), c.problem ? 1u : 0u) << c.name;
        EXPECT_TRUE(config.IsValid()) << c.name << ": the advertisements do not depend on it";
        for (const std::string& problem : config.debugProblems) {
            // Searches for the nine digits that several of the bad codes have in common, so a
            // message that quotes only part of a code is caught as well.
            EXPECT_EQ(problem.find("333222111"), std::string::npos) << c.name << ": " << problem;
        }
    }
}

// Reads the real settings files, so an edit that breaks one of them shows up here.
TEST(ServicesConfigFiles, TheShippedSampleAndTheInstantTestSettingsAreUsable) {
    const std::filesystem::path instantFile = std::filesystem::path(COINSPIRE_TEST_SUPPORT_DIR) / "services-instant.json";
    for (const std::filesystem::path& file : {platform::DataFolder::Find() / "services.sample.json", instantFile}) {
        const ServicesConfig config = ServicesConfig::Read(file);
        EXPECT_TRUE(config.IsValid()) << file << ": " << testing::PrintToString(config.problems);
        EXPECT_TRUE(config.debugProblems.empty()) << file << ": " << testing::PrintToString(config.debugProblems);
    }
    const ServicesConfig instant = ServicesConfig::Read(instantFile);
    // Tests that use these settings count on loads that answer without delay and don't fail.
    EXPECT_EQ(instant.loadDelaySeconds, 0);
    EXPECT_EQ(instant.failureRate, 0);
}

TEST(ServicesConfigForm, KeysAndUnitsAreCheckedCharacterByCharacter) {
    EXPECT_TRUE(ServicesConfig::IsSdkKey(Key));
    // One character too many.
    EXPECT_FALSE(ServicesConfig::IsSdkKey(Key + "a"));
    // Dropping the first character keeps the length at 86, so only the added character can be the
    // reason for refusal.
    EXPECT_FALSE(ServicesConfig::IsSdkKey(Key.substr(1) + "+"));
    // A byte outside ASCII is negative where char is signed, which a check based on the character
    // functions of the C library has to allow for.
    EXPECT_FALSE(ServicesConfig::IsSdkKey(Key.substr(1) + "\xC3"));
    EXPECT_TRUE(ServicesConfig::IsAdUnitId(Unit));
    // The length is right, but "g" is not a hexadecimal digit; the next case shows that upper case
    // is refused too.
    EXPECT_FALSE(ServicesConfig::IsAdUnitId("00ff00ff00ff00fg"));
    EXPECT_FALSE(ServicesConfig::IsAdUnitId("00FF00FF00FF00FF"));
    EXPECT_FALSE(ServicesConfig::IsAdUnitId(Unit.substr(1)));
}

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv or unsetenv runs, because either may invalidate
        // the pointer from getenv.
        if (const char* old = std::getenv(name)) saved_ = old;
        // A null value removes the variable for the scope.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not set to an empty text.
    ~ScopedEnv() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }
    // A copy would restore the old value a second time, possibly in the middle of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(ServicesConfigPath, TheVariableNamesTheFileElseTheConfigFolderHoldsIt) {
    // Makes the expected path independent of the machine's own configuration folder.
    const ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
    {
        const ScopedEnv chosen("COINSPIRE_SERVICES", "/tmp/instant.json");
        EXPECT_EQ(ServicesConfig::DefaultPath(), "/tmp/instant.json");
    }
    // The variable may be set where the tests run, so it has to be removed to reach the fallback.
    const ScopedEnv none("COINSPIRE_SERVICES", nullptr);
    EXPECT_EQ(ServicesConfig::DefaultPath(), "/tmp/cfg/coinspire/services.json");
}

TEST_F(ServicesConfigTest, ThePromotedGamesStoreIdsReplaceTheDataOnlyWhenWellFormed) {
    struct Case {
        std::string promo;
        std::string androidId;
        std::string iosId;
        std::size_t problems;
    };
    // The Android id needs at least two parts joined by dots, none of them empty or starting with
    // a digit. The iOS id is made of digits only, and 13 of them are too many. An absent id is no
    // problem, but an empty one is. Two bad ids count as two problems, while a section that isn't
    // an object counts as one.
    const Case cases[] = {
        {R"({"androidId": "com.example.game_2", "iosId": "123456789"})", "com.example.game_2", "123456789", 0},
        {R"({})", "", "", 0},
        {R"({"androidId": "com.example;rm -rf", "iosId": "12a"})", "", "", 2},
        {R"({"androidId": "nodot", "iosId": "1234567890123"})", "", "", 2},
        {R"({"androidId": "com..example", "iosId": ""})", "", "", 2},
        {R"({"androidId": "com.9example"})", "", "", 1},
        {R"({"androidId": 5})", "", "", 1},
        {R"([1])", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.promo);
        // The file has no mediation section, which shows that the promotion is read regardless of
        // it.
        const ServicesConfig config = ReadText(R"({"promo": )" + c.promo + "}");
        EXPECT_EQ(config.promoAndroidId, c.androidId);
        EXPECT_EQ(config.promoIosId, c.iosId);
        EXPECT_EQ(config.promoProblems.size(), c.problems);
    }
}

}  // namespace

namespace {

// The analytics section is optional; a malformed value is left unset and
// named without itself, since it may be a key.
TEST_F(ServicesConfigTest, TheAnalyticsSectionGivesTheCollectorAndKeys) {
    const std::string devKey = "AbCdEfGhIjKlMnOpQrStUv";
    const ServicesConfig good = ReadText(
        R"({"analytics": {"collectorUrl": "https://collect.example.com/v1", "collectorKey": "s3cr3t-token",
        "appsFlyerDevKey": ")" + devKey + R"(", "appsFlyerAppId": "1234567890"}})");
    EXPECT_TRUE(good.analyticsProblems.empty());
    EXPECT_EQ(good.collectorUrl, "https://collect.example.com/v1");
    EXPECT_EQ(good.collectorKey, "s3cr3t-token");
    EXPECT_EQ(good.attributionDevKey, devKey);
    EXPECT_EQ(good.attributionAppId, "1234567890");

    // Each value breaks one rule of its own: an address without https, a key with a space, a
    // developer key that is too short and an app id with too few digits. That makes four problems,
    // and none hides another.
    const ServicesConfig bad = ReadText(
        R"({"analytics": {"collectorUrl": "http://collect.example.com/v1", "collectorKey": "two words",
        "appsFlyerDevKey": "short-key", "appsFlyerAppId": "12345"}})");
    EXPECT_EQ(bad.analyticsProblems.size(), 4u);
    EXPECT_TRUE(bad.collectorUrl.empty() && bad.collectorKey.empty());
    // The refused values may be real keys with a typing error, so the messages must not contain
    // them.
    for (const std::string& problem : bad.analyticsProblems) {
        EXPECT_EQ(problem.find("two words"), std::string::npos);
        EXPECT_EQ(problem.find("short-key"), std::string::npos);
    }
    EXPECT_TRUE(ReadText(R"({"mediation": {}})").collectorUrl.empty()) << "no section, no collector";
}

}  // namespace
