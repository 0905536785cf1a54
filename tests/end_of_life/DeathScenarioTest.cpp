#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"
#include "end_of_life/GameOver.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "support/GameLifeFixture.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/InstantAds.h"

using platform::SceneManager;
using testsupport::FrameStepper;
using testsupport::Hand;

namespace {

// Half a second a frame: an in-game day every four frames.
constexpr double Frame = 0.5;
// At half a second a frame this is 1000 seconds, or 500 in-game days. StepUntil gives up there, so
// a death that does not come fails the test instead of hanging it.
constexpr int FrameLimit = 2000;

bool Shown(const platform::Weak<platform::GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

// The control at that path under a screen that must be up.
std::string On(const platform::Weak<platform::GameObject>& screen, const std::string& path) {
    EXPECT_TRUE(Shown(screen));
    return "#" + screen->Path() + "/" + path;
}

void TapOn(const platform::Weak<platform::GameObject>& screen, const std::string& path) {
    Hand::Tap(On(screen, path));
}

}  // namespace

// One life in the real game scene, dying three ways: health running out over
// the months and brought back by four ads, mood lost and bought back at once,
// and old age, after which the player leaves for the menu.
class DeathScenarioTest : public testsupport::GameLifeFixture {
protected:
    DeathScenarioTest() : GameLifeFixture(5) {}

    void SetUp() override {
        GameLifeFixture::SetUp();
        // Not about the tutorial: the player switched it off.
        SaveManager::SaveTutorEnabled(false);
        SaveManager::SavePlayerName("Vera");
        SaveManager::SavePlayerMoney(2500);
        SaveManager::SavePlayerHealth(2.5f);
        SaveManager::SavePlayerMood(90);
        ads_.emplace();
        SceneManager::LoadScene("Game");
        FrameStepper::Step(2);
        gameOver_ = GameOver::Instance();
    }

    void ConfirmNotice() {
        TapOn(gameOver_->PreDeathGO, "Card/Ok");
        FrameStepper::Step(2);
        ASSERT_TRUE(Shown(gameOver_->FieldGO));
    }
    void ExpectRunning() const {
        EXPECT_FALSE(Shown(gameOver_->FieldGO));
        EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::NotDead);
        const platform::DateTime before = Player::DateCurrent();
        FrameStepper::Step(8, Frame);
        EXPECT_GT(Player::DateCurrent(), before) << "the life goes on";
    }

    std::optional<testsupport::InstantAds> ads_;
    GameOver* gameOver_ = nullptr;
};

TEST_F(DeathScenarioTest, HealthThenMoodThenOldAge) {
    ASSERT_EQ(SceneManager::ActiveScene()->Name(), "Game");

    // Health runs out with the months.
    ASSERT_TRUE(FrameStepper::StepUntil([this] { return Shown(gameOver_->PreDeathGO); },
                                        FrameLimit, Frame));
    EXPECT_FLOAT_EQ(Player::Health(), 0);
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Health);
    EXPECT_EQ(gameOver_->PreDeathText->Label()->text, LocalizationController::GetText("Health0"));
    const platform::DateTime diedOn = Player::DateCurrent();
    FrameStepper::Step(8, Frame);
    EXPECT_EQ(Player::DateCurrent(), diedOn) << "the clock stands still at the end";

    // Four ads bring the life back.
    ConfirmNotice();
    const float mood = Player::Mood();
    for (int watched = 1; watched <= 4; ++watched) {
        Hand::WatchAd(On(gameOver_->FieldGO, "Content/AdOffer/Button"));
        if (watched < 4) {
            EXPECT_EQ(gameOver_->AdSliderText->text, std::to_string(watched) + "/4");
        }
    }
    EXPECT_FLOAT_EQ(Player::Health(), 30);
    EXPECT_FLOAT_EQ(Player::Mood(), std::min(100.0f, mood + 30));
    EXPECT_EQ(AdsController::ResuscitationAds(), 0);
    ExpectRunning();

    // Mood is lost next; the premium revival brings everything back at once.
    const std::int64_t money = Player::Money();
    Player::Mood(0);
    ASSERT_TRUE(Shown(gameOver_->PreDeathGO));
    EXPECT_EQ(gameOver_->PreDeathText->key, "Mood0");
    ConfirmNotice();
    const int premiumMoney = GameOver::GetRevivalMoney(false);
    TapOn(gameOver_->FieldGO, "Content/PremiumOffer/Button");
    EXPECT_FLOAT_EQ(Player::Health(), 100);
    EXPECT_FLOAT_EQ(Player::Mood(), 100);
    EXPECT_EQ(Player::Money(), money + premiumMoney);
    ExpectRunning();

    // Old age: no revival, only the ways out.
    gameOver_->TestDieAge();
    ASSERT_TRUE(FrameStepper::StepUntil([this] { return Shown(gameOver_->FieldDieAgeGO); },
                                        FrameLimit, Frame));
    EXPECT_FALSE(Shown(gameOver_->FieldGO));
    EXPECT_FALSE(Shown(gameOver_->PreDeathGO));
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Age);
    EXPECT_TRUE(SaveManager::LoadRevivalable());

    TapOn(gameOver_->FieldDieAgeGO, "GoMenu");
    FrameStepper::Step(1);
    EXPECT_TRUE(FrameStepper::StepUntil([] { return SceneManager::ActiveScene()->Name() == "Menu"; }, 600));
    EXPECT_FALSE(SaveManager::LoadRevivalable(0)) << "the life goes to the archive";
    EXPECT_EQ(SaveManager::LoadDeathType(0), DeathType::Age);
}
