/*
 * Checks the phrases shown outside the chats: the health bubble, the daily speech and the thinking
 * line. Each test runs frames or in-game days, reads what is on show from the "phrases" section of
 * the state dump, and compares it with localized texts or with the controller's own key lists.
 * Timing is part of what is tested, so the frame counts have to stay in step with the controllers'
 * delays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/DebuffManager.h"
#include "phone/MessageController.h"
#include "phone/MobileDump.h"
#include "phone/PhrazeController.h"
#include "phone/PlayerSpeechController.h"
#include "phone/ThinkChange.h"
#include "platform/app/StateDump.h"
#include "platform/scene/GameObject.h"
#include "phone/PhoneFixture.h"
#include "shell/LocalizationController.h"

using Json = nlohmann::ordered_json;

namespace {

class PhrasesTest : public testsupport::PhoneFixture {
protected:
    // Builds a new dump on every call, so a value kept from it is a snapshot and doesn't follow
    // later frames.
    static Json Phrases() { return Dump("phrases"); }
    static Json Bubble() { return Phrases()["bubble"]; }
    static std::string Text(const std::string& key) { return LocalizationController::GetText(key); }
};

// With no home and no food, debuffs hurt health: the first is named, then
// the warning, then a comment on the level, then a pause before the cycle.
TEST_F(PhrasesTest, TheHealthBubbleNamesTheDebuffWarnsThenComments) {
    DebuffManager::Instance()->CheckAllDebaffs();
    std::string debuff;
    // The list's order matters: the bubble is expected to name the first active debuff that hurts
    // health.
    for (const Debaff* d : DebuffManager::Instance()->GetActiveDebaffs(false)) {
        if (d->forHealth && debuff.empty()) debuff = Text(d->messageKey);
    }
    ASSERT_FALSE(debuff.empty());
    SubTab::Instance()->Show(SubTab::HealthQuick);
    Frames(30);
    // Objects of ordered_json compare equal only with their keys in the same order, so "text" has
    // to come before "warning" here as in the dump.
    EXPECT_EQ(Bubble(), (Json{{"text", debuff}, {"warning", true}}));
    // Left alone for 400 frames, the bubble moves on by itself; the next two steps use a tap to
    // cut the wait short.
    Frames(6 * 60);
    Frames(40);
    EXPECT_EQ(Bubble(), (Json{{"text", Text("HealthDropFaster")}, {"warning", true}}));
    TapPath("Canvas/GameScreen/SubTabs/SubTabQuick/Content/Phraze");
    Frames(40);
    const Json comment = Bubble();
    ASSERT_FALSE(comment.is_null());
    EXPECT_EQ(comment["warning"], false);
    EXPECT_NE(comment["text"], debuff);
    TapPath("Canvas/GameScreen/SubTabs/SubTabQuick/Content/Phraze");
    // The pause is bracketed from both sides: still no bubble some 180 frames after the tap, and
    // the debuff again 90 frames later.
    Frames(3 * 60);
    EXPECT_TRUE(Bubble().is_null());
    Frames(90);
    EXPECT_EQ(Bubble()["text"], debuff);
    SubTab::Instance()->Hide();
    Frames(30);
    EXPECT_TRUE(Bubble().is_null());
}

TEST_F(PhrasesTest, TheDailySpeechComesFromTheWeakerStatAndWaitsForATap) {
    PlayerSpeechController& speech = *PlayerSpeechController::Instance();
    // The first day's speech has come already: sent away, the next may come.
    speech.CloseSpeech();
    speech.cooldown = 0;
    SaveManager::SavePlayerHealth(40);
    // Puts health below mood, so the speech should be about health; 40 is expected to draw from
    // the list keysHealth25.
    Player::Health(40);
    Days(1);
    ASSERT_TRUE(Phrases()["speech"].is_string());
    const auto& health25 = speech.keysHealth25;
    EXPECT_NE(std::find(health25.begin(), health25.end(), speech.currentKey), health25.end());
    const std::string first = speech.currentKey;
    // Never tapped away, it stays and no other speech comes.
    Days(3);
    EXPECT_EQ(speech.currentKey, first);
    // A message may hang over the speech; a player closes it first.
    if (MessageController::Instance()->isActive()) MessageController::Instance()->CloseMessage();
    Frames(40);
    TapPath("Canvas/GameScreen/Pages/PageTabLife/Stage/Speech");
    EXPECT_TRUE(Phrases()["speech"].is_null());
    // Closing the speech draws a new wait, with the upper bound left out: bounds of 2 and 5 would
    // allow 2, 3 or 4 days.
    EXPECT_GE(speech.cooldown, speech.cooldownMin);
    EXPECT_LT(speech.cooldown, speech.cooldownMax);
    // Level with mood, health is no longer the weaker stat, so the next speech should come from a
    // mood list.
    Player::Health(Player::Mood());
    Days(speech.cooldown + 1);
    const auto& mood80 = speech.keysMood80;
    EXPECT_NE(std::find(mood80.begin(), mood80.end(), speech.currentKey), mood80.end()) << speech.currentKey;
}

TEST_F(PhrasesTest, TheThinkingLineCyclesWithItsFifthLineInPlace) {
    ThinkChange& think = *ThinkChange::Instance();
    // A copy, because Shuffle() below reorders the controller's own list.
    const std::vector<std::string> keys = think.keys;
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys[4], think.key5);
    std::vector<std::string> shown;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        shown.push_back(Phrases()["thinking"]);
        // One frame more than a line's delay, to land just past the change. The extra frames add
        // up to one per line over the loop, so the delay must stay well above the number of keys
        // in frames.
        Frames(static_cast<int>(think.delay * 60) + 1);
    }
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(Text(key));
    EXPECT_EQ(shown, texts);
    EXPECT_EQ(Phrases()["thinking"], Text(keys[0]));
    // A later shuffle keeps one fifth line, no copies.
    think.Shuffle();
    EXPECT_EQ(think.keys[4], think.key5);
    EXPECT_EQ(std::count(think.keys.begin(), think.keys.end(), think.key5), 1);
    EXPECT_EQ(think.keys.size(), keys.size());
}

}  // namespace
