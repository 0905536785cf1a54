// The menu's note that saving fails comes up with the failure itself.
#include <gtest/gtest.h>

#include "lives_menu/MenuFixture.h"

namespace menutest {
namespace {

// The menu's own store, with a switch for whether its writes fail.
class FailingStore final : public platform::PrefStore {
public:
    // Set by the test directly. Writes reach the image either way, so only what SaveFailing
    // reports changes.
    bool failing = false;

    const platform::PrefValue* Find(const std::string& key) const override { return image.Find(key); }
    void Set(const std::string& key, platform::PrefValue value) override { image.Set(key, std::move(value)); }
    void DeleteKey(const std::string& key) override { image.DeleteKey(key); }
    void DeleteAll() override { image.DeleteAll(); }
    void ForEach(const Visitor& visit) const override { image.ForEach(visit); }
    // The values live in memory alone, so there is nothing to write out.
    void Commit() override {}
    void Flush() override {}
    bool SaveFailing() const override { return failing; }

private:
    platform::MemoryPrefStore image;
};

class SaveFailNoticeTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // This must follow the base SetUp, which points Prefs at the fixture's own store and would
        // otherwise replace this one.
        platform::Prefs::Use(&failingStore);
    }
    FailingStore failingStore;
};

TEST_F(SaveFailNoticeTest, ShowsWhileSavingFailsAndOnceClosedOnlyWithTheNextFailure) {
    Menu* menu = OpenMenu();
    EXPECT_FALSE(menu->SaveFailGO->ActiveSelf());

    failingStore.failing = true;
    testsupport::FrameStepper::Step();
    EXPECT_TRUE(menu->SaveFailGO->ActiveSelf());
    testsupport::Hand::Tap("#" + menu->SaveFailGO->Path() + "/Card/Close");
    EXPECT_FALSE(menu->SaveFailGO->ActiveSelf()) << "closed, it stays closed while the failure lasts";

    failingStore.failing = false;
    // The menu has to see a frame without failure. If the flag went off and on again between two
    // frames, the failure would look unbroken and the closed notice would stay closed.
    testsupport::FrameStepper::Step();
    failingStore.failing = true;
    testsupport::FrameStepper::Step();
    EXPECT_TRUE(menu->SaveFailGO->ActiveSelf());
    // The notice is not closed by hand this time: it must go by itself once saving works.
    failingStore.failing = false;
    testsupport::FrameStepper::Step();
    EXPECT_FALSE(menu->SaveFailGO->ActiveSelf()) << "saving works again";
}

}  // namespace
}  // namespace menutest
