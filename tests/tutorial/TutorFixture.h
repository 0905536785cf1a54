#pragma once

#include <string>
#include <vector>

#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/UiSystem.h"
#include "support/GameLifeFixture.h"
#include "support/Hand.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorDump.h"

namespace testsupport {

// A new life of 18 in the real game scene with the tutorial switched on, as
// the new-life form leaves it for the first life.
class TutorFixture : public GameLifeFixture {
protected:
    TutorFixture() : GameLifeFixture(7) {}

    void SetUp() override {
        GameLifeFixture::SetUp();
        UseScreen(540, 960);
        TutorDump::Register();
        SaveManager::SaveTutorEnabled(true);
        SaveManager::SavePlayerMoney(1000);
    }
    void TearDown() override {
        platform::StateDump::RemoveSection("tutorial");
        platform::Input::Reset();
        GameLifeFixture::TearDown();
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
};

}  // namespace testsupport
