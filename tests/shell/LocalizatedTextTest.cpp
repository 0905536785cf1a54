/*
 * Checks how a text label and a language-dependent pair of objects react to keys, text tables and
 * language changes. The fixture writes the table files and opens an empty scene before each test,
 * and the label helper builds its object inactive so that key and table are known before the
 * component wakes. The tests then set the language through static calls on the controller and read
 * the label back, so a change reaches the objects by announcement and not by a direct call.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "shell/LocalizationSwitchObject.h"
#include "shell/TextTableFixture.h"

namespace {

using platform::GameObject;
using platform::Text;
using C = LocalizationController;

class LocalizatedTextTest : public shelltest::TextTableFixture {
protected:
    void SetUp() override {
        TextTableFixture::SetUp();
        WriteAllTables();
        // "Play" is in both tables with different English texts, so the result tells which table
        // answered. "RuOnly" has a record but no English text.
        WriteTable("Common", Records({{"Play", "Играть", "Play"},
                                      {"RuOnly", "Только по-русски", ""}}));
        WriteTable("Goals", Records({{"Play", "Вперёд к цели", "Go for it"}}));
        scene = &LoadEmptyScene();
    }

    // A label object holding `authored`, bound to `key` before it wakes.
    LocalizatedText* MakeLabel(const std::string& key, LocalizeType type = LocalizeType::None,
                               const std::string& authored = "authored") {
        GameObject* object = scene->CreateRoot("Label");
        // Activation makes the component look up its key, so the object stays inactive until text,
        // key and table are all set.
        object->SetActive(false);
        object->AddComponent<Text>()->text = authored;
        auto* localizated = object->AddComponent<LocalizatedText>();
        localizated->key = key;
        localizated->localizeType = type;
        object->SetActive(true);
        return localizated;
    }

    platform::Scene* scene = nullptr;
};

TEST_F(LocalizatedTextTest, EnablingShowsTheKeysTextAndALanguageChangeRefreshesIt) {
    LocalizatedText* label = MakeLabel("Play");
    EXPECT_EQ(label->Label()->text, "Play");
    C::CurrentLanguage(Language::ru);
    EXPECT_EQ(label->Label()->text, "Играть");
}

TEST_F(LocalizatedTextTest, TypedKeyReadsItsTable) {
    LocalizatedText* label = MakeLabel("Play", LocalizeType::Goals);
    EXPECT_EQ(label->Label()->text, "Go for it");
    label->SetText("Play", LocalizeType::Common);
    EXPECT_EQ(label->Label()->text, "Play");
}

TEST_F(LocalizatedTextTest, EmptyOrMissingTextKeepsTheLabel) {
    // In English both lookups give an empty text, one from an empty field and one from a key with
    // no record. The label treats them alike.
    LocalizatedText* empty = MakeLabel("RuOnly");
    LocalizatedText* missing = MakeLabel("NoSuchKey");
    EXPECT_EQ(empty->Label()->text, "authored");
    EXPECT_EQ(missing->Label()->text, "authored");
    C::CurrentLanguage(Language::ru);
    // The key stayed bound while its text was empty, so the first language that has a text
    // replaces the authored one.
    EXPECT_EQ(empty->Label()->text, "Только по-русски");
    EXPECT_EQ(missing->Label()->text, "authored");
}

TEST_F(LocalizatedTextTest, DisabledLabelIgnoresLanguageChangesUntilEnabledAgain) {
    LocalizatedText* label = MakeLabel("Play");
    label->SetEnabled(false);
    C::CurrentLanguage(Language::ru);
    EXPECT_EQ(label->Label()->text, "Play");
    // Enabling looks the key up again in the current language, which catches up on the change
    // missed while disabled.
    label->SetEnabled(true);
    EXPECT_EQ(label->Label()->text, "Играть");
}

TEST_F(LocalizatedTextTest, SetTextWithANewKeyRefreshesAtOnce) {
    LocalizatedText* label = MakeLabel("NoSuchKey");
    label->SetText("Play");
    EXPECT_EQ(label->key, "Play");
    EXPECT_EQ(label->Label()->text, "Play");
}

TEST_F(LocalizatedTextTest, ObjectWithoutALabelIsHarmless) {
    // There is no Text component here, so both SetText and the announced change have to cope with
    // a null label. The last call has no expectation: returning from it is the check.
    GameObject* object = scene->CreateRoot("Bare");
    auto* localizated = object->AddComponent<LocalizatedText>();
    localizated->SetText("Play");
    EXPECT_EQ(localizated->Label(), nullptr);
    C::CurrentLanguage(Language::ru);
}

TEST_F(LocalizatedTextTest, SwitchObjectShowsTheObjectOfTheLanguage) {
    GameObject* holder = scene->CreateRoot("Switch");
    // Inactive until both objects are assigned, because the switcher picks one of them as soon as
    // it wakes.
    holder->SetActive(false);
    GameObject* en = scene->CreateRoot("En");
    GameObject* ru = scene->CreateRoot("Ru");
    auto* switcher = holder->AddComponent<LocalizationSwitchObject>();
    switcher->EnGO = en;
    switcher->RuGO = ru;
    holder->SetActive(true);
    EXPECT_TRUE(en->ActiveSelf());
    EXPECT_FALSE(ru->ActiveSelf());
    C::CurrentLanguage(Language::ru);
    EXPECT_FALSE(en->ActiveSelf());
    EXPECT_TRUE(ru->ActiveSelf());
    holder->SetActive(false);
    C::CurrentLanguage(Language::en);
    // The inactive holder did not follow the change back to English, so the Russian object is
    // still the one shown.
    EXPECT_TRUE(ru->ActiveSelf());
}

}  // namespace
