/*
 * Builds a menu with one running and one finished life, opens the finished life's archive card and
 * checks that the "menu" section of the state dump mirrors what the scene shows.
 */
#include <gtest/gtest.h>

#include "lives_menu/MenuDump.h"
#include "lives_menu/MenuFixture.h"
#include "platform/app/StateDump.h"

namespace menutest {
namespace {

class MenuDumpTest : public MenuFixture {
protected:
    void TearDown() override {
        // Register puts the section into state that outlasts the test, so it is taken out before
        // the fixture tears down the scene.
        platform::StateDump::RemoveSection("menu");
        MenuFixture::TearDown();
    }
};

TEST_F(MenuDumpTest, TheSectionShowsThePanelTheCardsAndTheOpenArchiveCard) {
    MenuDump::Register();
    MakeLives(2);
    SaveManager::SavePlayerName("Vera", 0);
    Finish(1, DeathType::Mood, 2);
    Menu* menu = OpenMenu();
    OpenArchiveCard(*menu, 1);

    const auto dump = platform::StateDump::Build()["menu"];
    EXPECT_EQ(dump["open"], "archive");
    ASSERT_EQ(dump["continue"].size(), 1u);
    EXPECT_EQ(dump["continue"][0]["save_index"], 0);
    EXPECT_EQ(dump["continue"][0]["name"], "Vera");
    // No money was stored for life 0, so this is the default amount, dumped as text.
    EXPECT_EQ(dump["continue"][0]["money"], "1000");
    ASSERT_EQ(dump["archive"].size(), 1u);
    EXPECT_EQ(dump["archive"][0]["won"], false);
    EXPECT_EQ(dump["archive_card"]["save_index"], 1);
    EXPECT_EQ(dump["archive_card"]["epitaph"], LocalizationController::DeathText(CardOf(*menu, 1)));
    EXPECT_EQ(dump["delete_confirm"], false);
}

}  // namespace
}  // namespace menutest
