/*
 * Taps the pause button in the real game scene and checks its icon, the clock's pause state and
 * the player's date together. The first tap pauses and the second resumes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Player.h"
#include "core/TimeController.h"
#include "persistence/ArtController.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UiSystem.h"
#include "screen/GameSceneFixture.h"

namespace {

class PauseButtonTest : public testsupport::GameSceneFixture {
protected:
    static platform::GameObject& Button() {
        return *platform::SceneManager::ActiveScene()->Find("Canvas/StatusPanel/Pause");
    }

    static const std::string& Icon() { return Button().Find("Icon")->GetComponent<platform::Image>()->sprite; }

    static void TapPause() {
        // The tap aims at the centre of the button's screen rectangle, so the layout must be
        // current first. The frame afterwards lets the tap be handled.
        platform::UiSystem::Layout();
        platform::Input::Tap(Button().Transform().ScreenRect().Center());
        Frames(1);
    }
};

TEST_F(PauseButtonTest, TheButtonShowsPlayWhilePausedAndPauseWhileRunning) {
    const ArtPictures& art = ArtController::Loaded();
    // With equal pictures the icon checks below could not tell the two states apart.
    ASSERT_NE(art.Play, art.Pause);
    EXPECT_EQ(Icon(), art.Pause);

    TapPause();
    ASSERT_TRUE(TimeController::Instance()->IsPause());
    EXPECT_EQ(Icon(), art.Play);
    const platform::DateTime paused = Player::DateCurrent();
    Frames(30);
    EXPECT_EQ(Player::DateCurrent(), paused);

    TapPause();
    EXPECT_FALSE(TimeController::Instance()->IsPause());
    EXPECT_EQ(Icon(), art.Pause);
}

}  // namespace
