#pragma once

#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "screen/SubTab.h"
#include "support/GameLifeFixture.h"

namespace testsupport {

// The real game scene over the game's own data, a life of 25 with no job yet
// and every list of the screen shown once, so every row has started.
class GameSceneFixture : public GameLifeFixture {
protected:
    static constexpr double Frame = 1.0 / 60;

    GameSceneFixture() : GameLifeFixture(1) {}

    void SetUp() override {
        GameLifeFixture::SetUp();
        UseScreen(540, 960);
        // Not about the tutorial: the player switched it off.
        SaveManager::SaveTutorEnabled(false);
        SaveManager::SavePlayerMoney(0);
        SaveManager::SavePlayerHealth(90);
        SaveManager::SavePlayerMood(90);
        SaveManager::SavePlayerDateBirth(platform::DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(platform::DateTime(2025, 1, 2, 12, 0));
        SaveLife();
        platform::SceneManager::LoadScene("Game");
        Frames(3);
        for (int index = 0; index <= SubTab::Studies; ++index) {
            SubTab::Instance()->Show(index);
            Frames(20);
        }
        SubTab::Instance()->Show(SubTab::Homes);
        Frames(20);
    }


    // What a fixture adds to the stored life before the scene opens.
    virtual void SaveLife() {}

    static void Frames(int count, double seconds = Frame) {
        for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(seconds, nullptr);
    }
};

}  // namespace testsupport
