#pragma once

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"
#include "screen/SubTab.h"
#include "support/EngineTest.h"

namespace testsupport {

// The real game scene over the game's own data, a life of 25 with no job yet
// and every list of the screen shown once, so every row has started.
class GameSceneFixture : public EngineTest {
protected:
    static constexpr double Frame = 1.0 / 60;

    void SetUp() override {
        EngineTest::SetUp();
        platform::UiSystem::SetScreenSize(540, 960);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        platform::Prefs::Use(&store_);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        GameData::LoadAll();
        SceneCatalog::RegisterAll();
        SaveManager::SavesCount(1);
        SaveManager::CurrentSaveIndex(0);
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

    platform::MemoryPrefStore store_;
};

}  // namespace testsupport
