/*
 * Checks how LocalizationController::DeathText puts an epitaph together from a SaveForm: a
 * sentence for the career, one for the ending, then those for the events or one saying there were
 * none. ScopedTexts stands in for the real wording, so the tests compare which keys were used and
 * in what order. Pieces builds the expected text from such keys. Without a card or without the
 * tables the result is an empty string and a line in the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lives_menu/SaveForm.h"
#include "platform/log/DebugLog.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"
#include "support/ScopedTexts.h"

namespace {

using testsupport::ScopedTexts;

// Has to hold each key the cases expect: five written out, twelve from four endings with three
// variants, and eight events.
std::vector<std::string> EpitaphKeys() {
    std::vector<std::string> keys{"DeathWork01", "DeathWork02", "DeathWork03", "DeathWork04",
                                  "DeathEventNothing"};
    for (const char* ending : {"Win", "Health", "Mood", "Age"}) {
        for (int i = 1; i <= 3; ++i)
            keys.push_back(std::string("Death") + ending + std::to_string(i));
    }
    for (const char* event :
         {"Girl", "Careerist", "Azart", "Idiot", "Doctor", "NoDoctor", "Legal", "Illegal"}) {
        keys.push_back(std::string("DeathEvent") + event);
    }
    return keys;
}

// Each piece as the marked table shows it, followed by its space.
std::string Pieces(const std::vector<std::string>& keys) {
    std::string text;
    // An empty key still adds its space. That is what DeathText gives for a work past the last
    // career sentence: nothing but the space in front of the ending.
    for (const std::string& key : keys) text += (key.empty() ? "" : ScopedTexts::TextOf(key)) + " ";
    return text;
}

class DeathTextTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        texts_.emplace(EpitaphKeys());
        // The card's ending is made of both fields: Health and 2 select "DeathHealth2".
        card.DeathType = DeathType::Health;
        card.DeathSubType = 2;
    }
    void TearDown() override {
        // The marked texts go before the base fixture is taken down, in the reverse order of
        // SetUp; the optional makes that possible.
        texts_.reset();
        EngineTest::TearDown();
    }

    SaveForm card;

private:
    std::optional<ScopedTexts> texts_;
};

struct WorkCase {
    int work;
    int additional;
    std::string key;
};

TEST_F(DeathTextTest, TheCareerSentenceFollowsTheWorkIndices) {
    // The cases sit at the edges of the ranges: main works 0 to 5, 6 to 10, 11 to 15, and from 16
    // on no sentence. An additional work changes the sentence only in the first range or when
    // there is no main work, as {3, 0} and {10, 2} show.
    const std::vector<WorkCase> cases{
        {-1, 4, "DeathWork02"},
        {0, -1, "DeathWork01"},
        {3, -1, "DeathWork01"},
        {3, 0, "DeathWork02"},
        {5, -1, "DeathWork01"},
        {6, -1, "DeathWork03"},
        {10, 2, "DeathWork03"},
        {11, -1, "DeathWork04"},
        {15, -1, "DeathWork04"},
        {16, -1, ""},
        {44, 3, ""},
    };
    for (const WorkCase& c : cases) {
        card.CurrentWorkIndex = c.work;
        card.CurrentWorkAdditionalIndex = c.additional;
        EXPECT_EQ(LocalizationController::DeathText(&card),
                  Pieces({c.key, "DeathHealth2", "DeathEventNothing"}))
            << "work " << c.work << ", additional " << c.additional;
    }
}

TEST_F(DeathTextTest, ALifeWithoutAnyWorkStartsWithItsEnding) {
    card.DeathType = DeathType::Win;
    card.DeathSubType = 3;
    // No leading space here: without any work the career piece is left out entirely, unlike the
    // empty one of work 16.
    EXPECT_EQ(LocalizationController::DeathText(&card), Pieces({"DeathWin3", "DeathEventNothing"}));
}

TEST_F(DeathTextTest, TheEventsAreToldInTheirFixedOrder) {
    // The flags are listed in the opposite order to the sentences, so the two lists can't be taken
    // for one another.
    const std::vector<std::pair<std::vector<bool SaveForm::*>, std::vector<std::string>>> cases{
        {{&SaveForm::DeathEventIllegal, &SaveForm::DeathEventGirl},
         {"DeathEventGirl", "DeathEventIllegal"}},
        {{&SaveForm::DeathEventNoDoctor, &SaveForm::DeathEventDoctor},
         {"DeathEventDoctor", "DeathEventNoDoctor"}},
        {{&SaveForm::DeathEventLegal, &SaveForm::DeathEventIdiot, &SaveForm::DeathEventAzart,
          &SaveForm::DeathEventCareerist},
         {"DeathEventCareerist", "DeathEventAzart", "DeathEventIdiot", "DeathEventLegal"}},
    };
    for (const auto& [flags, keys] : cases) {
        // A new card for each case, so that no flag stays set from the one before. Once an event
        // is told, "DeathEventNothing" drops out.
        SaveForm withEvents;
        withEvents.DeathType = DeathType::Age;
        withEvents.DeathSubType = 1;
        for (bool SaveForm::*flag : flags) withEvents.*flag = true;
        std::vector<std::string> expected{"DeathAge1"};
        expected.insert(expected.end(), keys.begin(), keys.end());
        EXPECT_EQ(LocalizationController::DeathText(&withEvents), Pieces(expected));
    }
}

TEST_F(DeathTextTest, WithoutACardTheEpitaphIsEmptyAndLogged) {
    EXPECT_EQ(LocalizationController::DeathText(nullptr), "");
    EXPECT_EQ(CountLogged("deathData null"), 1);
}

TEST_F(DeathTextTest, BeforeTheTablesExistTheEpitaphIsEmptyAndLogged) {
    std::optional<LocalizationDictionary> tables = std::move(LocalizationController::dictionary);
    // Moving from an optional leaves it holding a moved-from value, so it has to be reset to count
    // as missing.
    LocalizationController::dictionary.reset();
    const std::string text = LocalizationController::DeathText(&card);
    // The tables are shared static state and go back before the checks, so that the teardown finds
    // them in place.
    LocalizationController::dictionary = std::move(tables);

    EXPECT_EQ(text, "");
    EXPECT_EQ(CountLogged("LocalizationController not initiated"), 1);
}

}  // namespace
