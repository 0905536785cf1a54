// Stored values reach the driver's dump: bytes that are not text, and typed
// numbers that no int holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/app/HeadlessDriver.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "support/UiTest.h"

namespace {

using platform::HeadlessDriver;

class HeadlessDriverStoreTest : public testsupport::UiTest {
protected:
    // Prefs is given a pointer to the fixture's own store, so TearDown has to take it back before
    // the store is destroyed.
    void SetUp() override {
        UiTest::SetUp();
        platform::Prefs::Use(&store);
        platform::SceneManager::Register("Game", [](platform::Scene&) {});
    }
    void TearDown() override {
        platform::Prefs::Use(nullptr);
        UiTest::TearDown();
    }

    int Run(const std::string& script) {
        HeadlessDriver::Hooks hooks;
        hooks.screenshot = [](const std::string&) { return true; };
        hooks.open = [this](const std::string&, int index) {
            opened = index;
            return true;
        };
        HeadlessDriver driver(hooks, out);
        std::istringstream in(script);
        return driver.Run(in, "test");
    }

    platform::MemoryPrefStore store;
    std::ostringstream out;
    // Stays -2 until the open hook runs, so finding -2 later proves that the hook was never
    // called.
    int opened = -2;
};

TEST_F(HeadlessDriverStoreTest, AStoredStringThatIsNotTextNeitherStopsTheDumpNorExpect) {
    // The byte FF never occurs in UTF-8, and C3 starts a two-byte character that nothing
    // completes.
    store.SetString("Name", "Ann\xFF\xC3");
    // Exit code 1 is a failed expect: the kind matches, but the value is not plain "Ann", because
    // the bad bytes leave a mark.
    EXPECT_EQ(Run("dump\n"
                  "expect /store/Name/kind == \"string\"\n"
                  "expect /store/Name/value == \"Ann\"\n"),
              1)
        << out.str();
    // EF BF BD is U+FFFD in UTF-8, the replacement character.
    EXPECT_NE(out.str().find("Ann\xEF\xBF\xBD"), std::string::npos) << out.str();
}

TEST_F(HeadlessDriverStoreTest, AnIndexNoIntHoldsIsRefusedNotWrapped) {
    EXPECT_EQ(Run("open Game 99999999999\n"), 2) << out.str();
    EXPECT_EQ(opened, -2);
    EXPECT_EQ(Run("open Game -5\n"), 2) << out.str();
    // The largest 32-bit int is still accepted, so the limit lies exactly at the type's range.
    EXPECT_EQ(Run("open Game 2147483647\n"), 0) << out.str();
    EXPECT_EQ(opened, 2147483647);
}

}  // namespace
