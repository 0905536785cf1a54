#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "economy/SmallCatalogue.h"
#include "platform/data/DataFile.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "scenes/UiBuilder.h"
#include "support/FrameStepper.h"
#include "support/ScopedTexts.h"

namespace testsupport {

// The small catalogue on a canvas with the event hub, the game's pictures
// and texts that read "<key> text"; the device clock stands still.
class WorkRowsFixture : public SmallCatalogue {
protected:
    static inline const platform::DateTime Now{2026, 12, 23, 12, 0};

    void SetUp() override {
        SmallCatalogue::SetUp();
        platform::DeviceClock::SetManual(Now);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        platform::Scene& scene = *platform::SceneManager::ActiveScene();
        scene.CreateRoot("EventManager")->AddComponent<EventManager>();
        texts_.emplace(std::vector<std::string>{"month"});
        canvas_ = UiBuilder::Canvas(scene, "Canvas");
        Player::WorkTimeExpirationDate(platform::DateTime::MinValue());
        Player::Money(0);
    }

    void TearDown() override {
        platform::DeviceClock::UseSystem();
        SmallCatalogue::TearDown();
        texts_.reset();
    }

    // The work-time boost for the next hour.
    static void StartWorkTime() { Player::WorkTimeExpirationDate(Now.AddHours(1)); }

    // A requirement of money alone.
    static void NeedsMoney(Requirement& requirement, int money) {
        requirement.hasRequirement = true;
        requirement.neededMoney = money;
    }

    std::optional<ScopedTexts> texts_;
    platform::GameObject* canvas_ = nullptr;
};

}  // namespace testsupport
