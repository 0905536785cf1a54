#pragma once

#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/data/DataFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"
#include "support/EngineTest.h"
#include "support/Hand.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorDump.h"

namespace testsupport {

// A new life of 18 in the real game scene with the tutorial switched on, as
// the new-life form leaves it for the first life.
class TutorFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedW_ = platform::UiSystem::ScreenWidth();
        savedH_ = platform::UiSystem::ScreenHeight();
        platform::UiSystem::SetScreenSize(540, 960);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        platform::Prefs::Use(&store_);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        platform::Random::Seed(7);
        GameData::LoadAll();
        SceneCatalog::RegisterAll();
        TutorDump::Register();
        SaveManager::SavesCount(1);
        SaveManager::CurrentSaveIndex(0);
        SaveManager::SaveTutorEnabled(true);
        SaveManager::SavePlayerMoney(1000);
    }
    void TearDown() override {
        platform::StateDump::RemoveSection("tutorial");
        platform::Input::Reset();
        EngineTest::TearDown();
        platform::Prefs::Use(nullptr);
        platform::DeviceClock::UseSystem();
        SaveManager::CurrentSaveIndex(-1);
        platform::UiSystem::SetScreenSize(savedW_, savedH_);
    }

    static void Open() {
        platform::SceneManager::LoadScene("Game");
        Frames(3);
    }
    // Whole frames, laid out as drawing lays them: the hole follows what was laid out.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(1.0 / 60, nullptr);
    }
    // Long enough for a step's wait, its fade and any slide to end.
    static void Settle() { Frames(90); }

    static TutorController& Tutor() { return *TutorController::Instance(); }
    static std::string Step() {
        const ::Tutor* shown = Tutor().isActive ? Tutor().tutorBuffer : nullptr;
        return shown != nullptr ? shown->tutorSaveKey : std::string();
    }
    static platform::GameObject* Find(const std::string& path) {
        return platform::SceneManager::ActiveScene()->Find(path);
    }
    static void TapAt(platform::Vec2 point) {
        platform::UiSystem::Layout();
        platform::Input::Tap(point);
        Frames(1);
    }
    static void Tap(const std::string& path) { Hand::Tap("#" + path); }
    // Taps what the step names, once per line, as a player following it would.
    static void TapThrough(const std::string& lastStep) {
        for (int guard = 0; guard < 40 && !Step().empty(); ++guard) {
            const std::string step = Step();
            // The target may be a line to tap rather than a control.
            Hand::TapOver(Tutor().TargetPath());
            Settle();
            if (step == lastStep && Step() != step) return;
        }
        ADD_FAILURE() << "never finished " << lastStep << ", at " << Step();
    }
    // Marks steps done as an earlier session of this life would have.
    static void SaveDone(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) SaveManager::SaveTutorComplited(key, true);
    }

    platform::MemoryPrefStore store_;
    int savedW_ = 0;
    int savedH_ = 0;
};

}  // namespace testsupport
