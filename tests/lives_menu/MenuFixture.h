#pragma once

#include <string>
#include <vector>

#include "core/Player.h"
#include "core/TimeController.h"
#include "end_of_life/GameOver.h"
#include "end_of_life/WinChecker.h"
#include "lives_menu/Menu.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/MenuScene.h"
#include "shell/LocalizationController.h"
#include "shell/SceneChangeManager.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"

namespace menutest {

// The real "Menu" scene over a store of its own and the game's own texts
// and pictures; "Game" is a bare clock to be opened and left.
class MenuFixture : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        platform::UiSystem::SetScreenSize(540, 960);
        LocalizationController::LoadTables();
        LocalizationController::CurrentLanguage(Language::en);
        ArtController::LoadRegistry();
        platform::SceneManager::Register("Menu", &MenuScene::Build);
        platform::SceneManager::Register("Game", [](platform::Scene& scene) {
            platform::GameObject* life = scene.CreateRoot("Life");
            life->AddComponent<GameOver>();
            life->AddComponent<Player>();
            life->AddComponent<TimeController>();
        });
        SaveManager::CurrentSaveIndex(-1);
        WinChecker::needOpenSaveIndexAfterLoad = -1;
    }
    void TearDown() override {
        platform::Input::Reset();
        EngineTest::TearDown();
        LocalizationController::CurrentLanguage(Language::en);
        platform::Prefs::Use(nullptr);
        platform::DeviceClock::UseSystem();
        SaveManager::CurrentSaveIndex(-1);
        WinChecker::needOpenSaveIndexAfterLoad = -1;
    }

    // Lives 0 to count - 1, each with the one entry that makes it exist.
    static void MakeLives(int count) {
        SaveManager::SavesCount(count);
        for (int i = 0; i < count; ++i) SaveManager::SaveAvailable(true, i);
    }

    // Loads the menu and runs the frame in which it lists the lives.
    static Menu* OpenMenu() {
        platform::SceneManager::LoadScene("Menu");
        testsupport::FrameStepper::Step();
        platform::UiSystem::Layout();
        return Menu::Instance();
    }

    static void PressBack() {
        platform::Input::PressBack();
        testsupport::FrameStepper::Step();
        platform::Input::EndFrame();
    }

    // Steps real time until the transition in progress has ended.
    static bool FinishTransition() {
        return testsupport::FrameStepper::StepUntil(
            [] { return !SceneChangeManager::IsLoadingNow(); }, 600);
    }

    // The save indices of a pool's cards, top to bottom.
    static std::vector<int> Listed(const platform::Weak<platform::GameObject>& pool) {
        std::vector<int> indices;
        const auto& children = pool->Children();
        for (std::size_t i = 1; i < children.size(); ++i) {
            if (children[i]->IsPendingDestroy()) continue;
            if (auto* card = children[i]->GetComponent<SaveForm>())
                indices.push_back(card->saveIndex);
        }
        return indices;
    }

    static SaveForm* CardOf(const Menu& menu, int saveIndex) {
        for (const auto& card : menu.saveForms) {
            if (card && card->saveIndex == saveIndex) return card.Get();
        }
        return nullptr;
    }

    // A control of a life's card, by its path in the card.
    static platform::GameObject& OnCard(const Menu& menu, int saveIndex, const std::string& path) {
        return *CardOf(menu, saveIndex)->gameObject().Find(path);
    }

    // The archive opened and a finished life's card tapped, until it has come in.
    static void OpenArchiveCard(const Menu& menu, int saveIndex) {
        testsupport::Hand::Tap("Archive");
        testsupport::Hand::Tap(OnCard(menu, saveIndex, "Archive/Epitaph"));
        testsupport::FrameStepper::Step(2);
    }

    // A finished life, as the game-over or win flow leaves it.
    static void Finish(int saveIndex, DeathType type, int subtype) {
        SaveManager::SaveDeathType(type, saveIndex);
        SaveManager::SaveDeathSubtype(subtype, saveIndex);
        SaveManager::SaveRevivalable(false, saveIndex);
    }

    platform::MemoryPrefStore store;
};

}  // namespace menutest
