#pragma once

#include <string>
#include <vector>

#include "core/Player.h"
#include "core/TimeController.h"
#include "persistence/SaveManager.h"
#include "phone/MobileController.h"
#include "phone/MobileDump.h"
#include "platform/app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UiSystem.h"
#include "platform/widgets/WidgetLabel.h"
#include "screen/GameSceneFixture.h"

namespace testsupport {

// The game scene for a life in its second job, so the phone opens, with the
// phone's own deliveries pushed far ahead: each test puts its events itself.
class PhoneFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        MobileDump::Register();
        // Back on the main view, where the phone's button is.
        SubTab::Instance()->Hide();
        Frames(30);
    }
    void TearDown() override {
        platform::StateDump::RemoveSection("phone");
        platform::StateDump::RemoveSection("phrases");
        GameSceneFixture::TearDown();
    }
    // A section of the dump: "phone" or "phrases".
    static nlohmann::ordered_json Dump(const char* section) { return platform::StateDump::Build()[section]; }
    void SaveLife() override {
        SaveManager::SavePlayerMoney(10'000);
        SaveManager::SaveExperience("Work101", 6);
        SaveManager::SaveExperience("Work102", 1);
        SaveManager::SaveCurrentIndex("Work", 1);
        SaveManager::SaveMobileNextEventDate(platform::DateTime(2100, 1, 1));
    }

    static MobileController& Phone() { return *MobileController::Instance(); }
    static MobileUser& User(const std::string& saveKey) {
        MobileUser* user = Phone().FindUser(saveKey);
        EXPECT_NE(user, nullptr) << saveKey;
        return *user;
    }
    // Puts one of the contact's events, by its name, as a day change would.
    static MobileEvent& Deliver(const std::string& saveKey, const std::string& eventName) {
        MobileUser& user = User(saveKey);
        for (MobileEvent& event : user.MobileEvents) {
            if (event.name == eventName) {
                user.ShowEvent(event, 0, false);
                return event;
            }
        }
        ADD_FAILURE() << "no event " << eventName;
        return user.MobileEvents.front();
    }
    static std::vector<std::string> Keys(const MobileUser& user) {
        std::vector<std::string> keys;
        for (const Message& line : user.Story) keys.push_back(line.textKey);
        return keys;
    }

    // Taps the shown, interactable button reading that label, as a finger.
    static void TapLabel(const std::string& label) {
        platform::UiSystem::Layout();
        std::vector<platform::Button*> buttons;
        for (const auto& root : platform::SceneManager::ActiveScene()->Roots()) {
            root->GetComponentsInChildren(buttons);
        }
        for (platform::Button* button : buttons) {
            if (button->IsInteractable() && platform::WidgetLabel::Of(*button) == label) {
                platform::Input::Tap(button->gameObject().Transform().ScreenRect().Center());
                Frames(1);
                return;
            }
        }
        ADD_FAILURE() << "no button reads \"" << label << "\"" << platform::StateDump::Buttons().dump();
    }
    static void TapPath(const std::string& path) {
        platform::UiSystem::Layout();
        platform::GameObject* object = platform::SceneManager::ActiveScene()->Find(path);
        ASSERT_NE(object, nullptr) << path;
        platform::Input::Tap(object->Transform().ScreenRect().Center());
        Frames(1);
    }
    static void OpenPhone() {
        TapPath("Canvas/GameScreen/Pages/PageTabLife/Phone");
        Frames(90);
    }
    // Long enough for a reply, the pause after it and the outcome's lines.
    static void Settle() { Frames(150); }
    // Runs whole in-game days at a coarse frame time.
    static void Days(int days) {
        const double secondsPerDay = TimeController::Instance()->SecondForDay();
        Frames(static_cast<int>(days * secondsPerDay / 0.1) + 1, 0.1);
    }
};

}  // namespace testsupport
