// A store of the earlier version, opened in the menu.
#include <gtest/gtest.h>

#include "core/F.h"
#include "lives_menu/MenuFixture.h"
#include "persistence/LegacyFixture.h"
#include "platform/widgets/Text.h"

namespace menutest {
namespace {

class LegacyMenuTest : public MenuFixture {};

TEST_F(LegacyMenuTest, EveryOldLifeIsListedAndTheUnreadableOneCannotBePlayed) {
    // Echo is off only while the old store is loaded and opened, which keeps whatever that logs
    // out of the test output.
    platform::DebugLog::SetEcho(false);
    legacytest::LoadOldStore(store);
    Menu* menu = OpenMenu();
    platform::DebugLog::SetEcho(true);

    // Both lists run from the highest index down. Life 6, the unreadable one, is still listed
    // among those to continue, though its card offers neither ContinueGO nor ArhiveGO.
    EXPECT_EQ(Listed(menu->ContinuePool), (std::vector<int>{8, 6, 4, 0}));
    EXPECT_EQ(Listed(menu->ArchivePool), (std::vector<int>{5, 3, 2}));
    EXPECT_EQ(CardOf(*menu, 0)->Name->text, "Жозефина");
    EXPECT_EQ(CardOf(*menu, 0)->Money->text, F::GetString(12345));

    SaveForm* torn = CardOf(*menu, 6);
    EXPECT_TRUE(torn->UnreadableGO->ActiveSelf());
    EXPECT_FALSE(torn->ContinueGO->ActiveSelf()) << "no way to play it";
    EXPECT_FALSE(torn->ArhiveGO->ActiveSelf());
    EXPECT_EQ(torn->Name->text, "An older life");
    EXPECT_FALSE(CardOf(*menu, 0)->UnreadableGO->ActiveSelf());

    // The name shown for the unreadable life follows the language, so it is a translated text and
    // nothing read from the store.
    LocalizationController::CurrentLanguage(Language::ru);
    menu->SetField(Menu::FieldContinue);
    EXPECT_EQ(torn->Name->text, "Прежняя жизнь");
}

}  // namespace
}  // namespace menutest
