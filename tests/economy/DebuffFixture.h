/*
 * Prepares a debuff manager whose records a test fills itself, along with the places where its
 * effects show: the pop-up's text and the colours of two labels. A test builds a requirement,
 * wraps it with Make, stores the record in the manager and moves the date with MonthsAfter18. The
 * helpers then read the message and the colours back.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/DebuffManager.h"
#include "economy/SmallCatalogue.h"
#include "phone/MessageController.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Text.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "support/FrameStepper.h"
#include "support/ScopedTexts.h"

namespace testsupport {

// The small catalogue with a debuff manager, the game screen's pop-up to
// catch switch-on messages, and a player born on 1 January 2000 who turns
// 18 on the first day of the test. The manager's records are the test's own.
class DebuffFixture : public SmallCatalogue {
protected:
    static inline const platform::DateTime Adult{2018, 1, 1, 12, 0};

    void SetUp() override {
        SmallCatalogue::SetUp();
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 23, 12, 0));
        texts_.emplace(std::vector<std::string>{"Home1", "Home2", "Home3", "Family1", "Work1",
                                                "Work2", "Food", "FamilyMoney"});
        platform::Scene& scene = *platform::SceneManager::ActiveScene();
        messages_ = MessagePanelBuilder::Build(UiBuilder::Canvas(scene, "Canvas"));
        FrameStepper::Step(1, 0.5);
        // Added after the frame step, so that step runs without a debuff manager.
        debuffs_ = controller_->gameObject().AddComponent<DebuffManager>();
        Player::DateBirth(platform::DateTime(2000, 1, 1));
        Player::DateCurrent(Adult);
        labels_ = UiBuilder::Canvas(scene, "Labels");
        // HealthColor and MoodColor read these labels through the manager, so both must be
        // assigned before a test asks for a colour.
        debuffs_->HealthText = UiBuilder::Label(labels_, "Health", "", 40);
        debuffs_->MoodText = UiBuilder::Label(labels_, "Mood", "", 40);
        ClearMessage();
    }

    void TearDown() override {
        platform::DeviceClock::UseSystem();
        SmallCatalogue::TearDown();
        texts_.reset();
    }

    // The requirement comes by value, so switching on hasRequirement touches only this copy, and
    // the Needs helpers can leave the flag alone. The key serves twice: Home1 gives the name key
    // Home1Name and the message key Home1, which has to be among the texts registered in SetUp.
    static Debaff Make(const std::string& key, int month, Requirement requirement) {
        Debaff debaff;
        debaff.nameKey = key + "Name";
        debaff.messageKey = key;
        debaff.month = month;
        requirement.hasRequirement = true;
        debaff.requirement = requirement;
        return debaff;
    }
    static Requirement NeedsHome(Item* home) {
        Requirement r;
        r.neededHome = home;
        return r;
    }
    static Requirement NeedsWork(Work* work) {
        Requirement r;
        r.neededWork = work;
        return r;
    }

    // Counts from the eighteenth birthday and not from the current date, so repeated calls do not
    // add up: 14 gives 1 March 2019 whatever was set before.
    static void MonthsAfter18(int months) { Player::DateCurrent(Adult.AddMonths(months)); }

    std::string Shown() const { return messages_->MessageText->text; }
    void ClearMessage() const { messages_->MessageText->text.clear(); }
    platform::Color HealthColor() const { return debuffs_->HealthText->color; }
    platform::Color MoodColor() const { return debuffs_->MoodText->color; }
    Player& P() const { return *Player::Instance(); }

    std::optional<ScopedTexts> texts_;
    MessageController* messages_ = nullptr;
    DebuffManager* debuffs_ = nullptr;
    platform::GameObject* labels_ = nullptr;
};

}  // namespace testsupport
