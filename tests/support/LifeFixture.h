#pragma once

#include "core/Player.h"
#include "core/TimeController.h"
#include "end_of_life/GameOver.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

namespace testsupport {

// A game scene reduced to the life: a player, a clock and the game-over
// notices on one object, an in-memory store for save 0, the device clock fixed.
class LifeFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        SaveManager::CurrentSaveIndex(0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        platform::Prefs::Use(nullptr);
        platform::DeviceClock::UseSystem();
        SaveManager::CurrentSaveIndex(-1);
    }

    // Builds the life; its Start runs on the first frame.
    void StartLife() {
        platform::Scene& scene = LoadEmptyScene("Game");
        platform::GameObject* life = scene.CreateRoot("Life");
        warning_ = scene.CreateRoot("Warning");
        warning_->SetActive(false);
        gameOver_ = life->AddComponent<GameOver>();
        gameOver_->WarningGO = warning_;
        player_ = life->AddComponent<Player>();
        clock_ = life->AddComponent<TimeController>();
        FrameStepper::Step(1, 0);
    }

    platform::MemoryPrefStore store_;
    platform::GameObject* warning_ = nullptr;
    GameOver* gameOver_ = nullptr;
    Player* player_ = nullptr;
    TimeController* clock_ = nullptr;
};

}  // namespace testsupport
