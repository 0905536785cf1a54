#pragma once

#include <optional>
#include <string>

#include "core/Player.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UiSystem.h"
#include "support/GameLifeFixture.h"
#include "support/Hand.h"
#include "support/InstantAds.h"

namespace testsupport {

// The real game scene over the game's own data with a life of the given
// money and age; taps land on screen points, as a finger's would.
class CasinoFixture : public GameLifeFixture {
protected:
    static constexpr double Frame = 1.0 / 60;
    static inline const std::string Slot = "Canvas/GameScreen/Overlays/SlotMachine/Field/Cabinet/";
    static inline const std::string Table = "Canvas/GameScreen/Overlays/Roulette/Field/Table/";
    static inline const std::string LifePage = "Canvas/GameScreen/Pages/PageTabLife/";

    CasinoFixture() : GameLifeFixture(1) {}

    void SetUp() override {
        GameLifeFixture::SetUp();
        UseScreen(540, 960);
        // Not about the tutorial: the player switched it off.
        SaveManager::SaveTutorEnabled(false);
        SaveManager::SavePlayerHealth(90);
        SaveManager::SavePlayerMood(90);
    }

    // A life born on 1 January 2000, on the given day.
    void OpenLife(std::int64_t money, platform::DateTime today = platform::DateTime(2026, 3, 2, 12, 0)) {
        SaveManager::SavePlayerMoney(money);
        SaveManager::SavePlayerDateBirth(platform::DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(today);
        platform::SceneManager::LoadScene("Game");
        Frames(3);
    }

    static void Frames(int count, double seconds = Frame) {
        for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(seconds, nullptr);
    }

    static platform::GameObject* Find(const std::string& path) {
        return platform::SceneManager::ActiveScene()->Find(path);
    }

    static bool Shown(const std::string& path) {
        const platform::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    static bool Interactable(const std::string& path) {
        return Find(path)->GetComponent<platform::Selectable>()->interactable;
    }

    // A tap as a player gives it: on what shows at that path, then one frame.
    static void Tap(const std::string& path) { Hand::Tap("#" + path); }

    static SlotController& Machine() { return *SlotController::Instance(); }
    static Roulette& Wheel() { return *Roulette::Instance(); }

    // Opens the machine and spins it once, to the end of its pay pause.
    static void SpinSlot() {
        Tap(Slot + "Spin");
        ASSERT_TRUE(Machine().isSlotActive);
        for (int i = 0; i < 20 * 60 && Machine().isSlotActive; ++i) Frames(1);
        ASSERT_FALSE(Machine().isSlotActive);
    }

    // Picks chip and cell by tapping them, spins, waits for the pay pause.
    static void SpinRoulette(int chip, const std::string& cell) {
        Tap(Table + "Chips/Chip" + std::to_string(chip));
        Tap(Table + cell);
        Tap(Table + "Start");
        ASSERT_TRUE(Wheel().isRouletting);
        for (int i = 0; i < 10 * 60 && Wheel().isRouletting; ++i) Frames(1);
        ASSERT_FALSE(Wheel().isRouletting);
    }

    // Made before OpenLife by a test that watches an advertisement.
    std::optional<InstantAds> ads_;
};

}  // namespace testsupport
