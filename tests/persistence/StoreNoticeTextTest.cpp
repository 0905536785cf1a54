// What the player reads about the saves at start, in both languages.
#include <gtest/gtest.h>

#include "persistence/SaveManager.h"
#include "persistence/StoreNoticeText.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "shell/LocalizationController.h"

namespace {

using platform::StoreNotice;

// The store and the language are shared by the whole process. The test loop ends in Russian, so
// TearDown returns to English to keep later tests from inheriting it.
class StoreNoticeTextTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Prefs::Use(&store);
        LocalizationController::LoadTables();
    }
    void TearDown() override {
        LocalizationController::CurrentLanguage(Language::en);
        platform::Prefs::Use(nullptr);
    }
    platform::MemoryPrefStore store;
};

TEST_F(StoreNoticeTextTest, EachNoticeNamesItsFileInBothLanguages) {
    // The lives that came back are the ones in the store after recovery.
    SaveManager::SavePlayerName("Ann", 0);
    // Index 4 leaves a gap, so the two lives cannot be mistaken for the highest index or the one
    // after it. The second key of life 4 must not count as another life.
    SaveManager::SavePlayerName("Bob", 4);
    SaveManager::SaveAvailable(true, 4);
    const StoreNotice notices[] = {
        {StoreNotice::Kind::NotSaved, "/data/{1}", {}},
        {StoreNotice::Kind::ReadOnly, "/data", {}},
        {StoreNotice::Kind::SetAside, "/data/coinspire.db", "coinspire.db.foreign-1"},
        {StoreNotice::Kind::Recovered, "/data/coinspire.db", "coinspire.db.damaged-1"},
    };
    for (Language language : {Language::en, Language::ru}) {
        LocalizationController::CurrentLanguage(language);
        for (const StoreNotice& notice : notices) {
            const std::string text = StoreNoticeText::For(notice);
            SCOPED_TRACE(text);
            // A brace may appear in the text exactly when the subject has one. This catches a
            // placeholder left unfilled, and also a "{1}" in a path being filled in as if it were
            // a placeholder.
            EXPECT_EQ(text.find('{') == std::string::npos, notice.subject.find('{') == std::string::npos);
            // When a file was put aside, the player must be told its new name; otherwise the text
            // names the subject.
            const std::string& named = notice.aside.empty() ? notice.subject : notice.aside;
            EXPECT_NE(text.find(named), std::string::npos);
            if (notice.kind == StoreNotice::Kind::Recovered) {
                EXPECT_NE(text.find(": 2"), std::string::npos);
            }
        }
    }
    // A default notice has nothing to report and gives no text.
    EXPECT_EQ(StoreNoticeText::For({}), "");
}

}  // namespace
