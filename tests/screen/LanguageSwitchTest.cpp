/*
 * Switches the language while a job is held and the finances are open, then compares the texts on
 * screen with fresh lookups. The scene is run for two frames first, and none runs after a switch,
 * so the texts have to change within the CurrentLanguage call itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/F.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "platform/widgets/Text.h"
#include "screen/FinancesTab.h"
#include "screen/GameSceneFixture.h"
#include "screen/UpdateManager.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizationController.h"

namespace {

// A life with a job and the finances open: every text the screen looked up
// itself, rather than through a bound label, follows a new language at once.
class LanguageSwitchTest : public testsupport::GameSceneFixture {
protected:
    // The language is static and would carry over into later tests, so English is put back before
    // the scene is taken down.
    void TearDown() override {
        LocalizationController::CurrentLanguage(Language::en);
        GameSceneFixture::TearDown();
    }
};

TEST_F(LanguageSwitchTest, TheLookedUpTextsFollowANewLanguageAtOnce) {
    Work* work = ItemsController::Works[0];
    ItemsController::SetWork(work, true);
    FinancesTab::Instance()->Show();
    Frames(2);
    const WorkSectionController& section = *UpdateManager::Instance()->WorkSectionControllers[0].Get();
    const WorkFormLittle& row = *UpdateManager::Instance()->WorkForms[0].Get();
    const TimeController& clock = *TimeController::Instance();
    ASSERT_EQ(row.work, work);

    // Russian comes first so that returning to English is a real change as well, and both
    // directions are checked.
    for (Language language : {Language::ru, Language::en}) {
        LocalizationController::CurrentLanguage(language);
        SCOPED_TRACE(LocalizationController::GetText("month"));
        EXPECT_EQ(section.Description->text, LocalizationController::GetText(work->descriptionKey()));
        EXPECT_EQ(row.ExpText->text, "0 " + LocalizationController::GetText("month"));
        EXPECT_EQ(FinancesTab::Instance()->WorkText->text,
                  LocalizationController::GetText(work->nameKey(), LocalizeType::Items));
        EXPECT_EQ(clock.AgeText->text, F::GetYearText(TimeController::GetYear()));
    }
}

}  // namespace
