#pragma once

#include <cstdint>

#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "end_of_life/WinChecker.h"
#include "persistence/SaveManager.h"
#include "platform/events/Connection.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"
#include "support/EngineTest.h"

namespace testsupport {

// One life, save 0, played in the real game scene on the game's data: an
// in-memory store, the device clock fixed, a seeded random source, and a
// count of the months the clock turns once CountMonths is called. The life's
// entries a fixture writes after SetUp are there when it opens the scene.
class GameLifeFixture : public EngineTest {
protected:
    explicit GameLifeFixture(std::uint64_t seed) : seed_(seed) {}

    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        platform::Random::Seed(seed_);
        GameData::LoadAll();
        SceneCatalog::RegisterAll();
        SaveManager::SavesCount(1);
        SaveManager::CurrentSaveIndex(0);
    }
    void TearDown() override {
        monthConnection_.Disconnect();
        if (savedWidth_ > 0) platform::UiSystem::SetScreenSize(savedWidth_, savedHeight_);
        EngineTest::TearDown();
        ItemsController::UseCatalogue(empty_);
        WinChecker::needOpenSaveIndexAfterLoad = -1;
        platform::Prefs::Use(nullptr);
        platform::DeviceClock::UseSystem();
        SaveManager::CurrentSaveIndex(-1);
    }

    // Laid out and drawn as a person sees it: a phone's screen of that shape
    // and the game's pictures.
    void UseScreen(int width, int height) {
        if (savedWidth_ == 0) {
            savedWidth_ = platform::UiSystem::ScreenWidth();
            savedHeight_ = platform::UiSystem::ScreenHeight();
        }
        platform::UiSystem::SetScreenSize(width, height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
    }

    void CountMonths() {
        monthConnection_ = TimeController::MonthChanged.Connect(nullptr, [this] { ++months_; });
    }

    platform::MemoryPrefStore store_;
    Catalogue empty_;
    int months_ = 0;
    platform::Connection monthConnection_;

private:
    std::uint64_t seed_;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

}  // namespace testsupport
