#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ServicesConfig.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/DebugConsoleBuilder.h"
#include "scenes/UiBuilder.h"
#include "services/debug/DebugCheatContainer.h"
#include "services/debug/DebugConsoleInitalizer.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

namespace debugtest {

// A key pressed for one frame, as the keyboard gives it.
inline void PressKey(int key) {
    platform::Input::KeyDown(key);
    testsupport::FrameStepper::Step();
    platform::Input::KeyUp(key);
    platform::Input::EndFrame();
}

// A scene with the game's texts, the run-long console and, over a title,
// the hidden panel; the unlocking code is the services settings' own.
class DebugFixture : public testsupport::EngineTest {
protected:
    static constexpr const char* Code = "3112223331";

    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        platform::UiSystem::SetScreenSize(540, 960);
        LocalizationController::LoadTables();
        platform::ServicesConfig config;
        config.debugUnlockCode = Code;
        platform::ServicesConfig::Use(config);
    }
    void TearDown() override {
        EngineTest::TearDown();
        LocalizationController::CurrentLanguage(Language::en);
        platform::Prefs::Use(nullptr);
    }

    // The console, and the panel unless asked not to; one frame run.
    void Build(bool withPanel = true) {
        platform::Scene& scene = LoadEmptyScene("Menu");
        scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
        DebugConsoleBuilder::Build(scene);
        if (withPanel) {
            platform::GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
            platform::GameObject* title = canvas->CreateChild("Title");
            title->Transform().SetAnchored({0.5f, 0}, {0, 200}, {1000, 200}, {0.5f, 0});
            panel_ = DebugConsoleBuilder::BuildCheatContainer(title);
        }
        testsupport::FrameStepper::Step();
        // The console lives for the run: a later scene's copy gives way to it.
        initializer_ = DebugConsoleInitalizer::Instance();
    }

    // Presses by digit: 1 left, 2 centre, 3 right.
    void Press(const std::string& digits) {
        for (char digit : digits) {
            platform::Weak<platform::Button>& button = digit == '1'   ? panel_->_leftButton
                                                       : digit == '2' ? panel_->_centerButton
                                                                      : panel_->_rightButton;
            button->OnClick();
        }
    }

    static std::string Reversed(std::string text) { return {text.rbegin(), text.rend()}; }

    platform::MemoryPrefStore store_;
    DebugConsoleInitalizer* initializer_ = nullptr;
    DebugCheatContainer* panel_ = nullptr;
};

}  // namespace debugtest
