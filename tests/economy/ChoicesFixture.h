/*
 * Prepares a scene in which tests can make economic choices and read what came of them. SetUp adds
 * the pop-up, the notices and the debuff manager to the small catalogue's scene, steps a frame and
 * then fixes the player's dates and money. Tests act on the game's classes and read the result
 * through Shown, BankruptShown, Money and Count. The device clock is shared beyond the fixture, so
 * TearDown returns it to system time.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "economy/DebuffManager.h"
#include "economy/SmallCatalogue.h"
#include "end_of_life/GameOver.h"
#include "phone/MessageController.h"
#include "platform/events/Event.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Text.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "support/FrameStepper.h"
#include "support/ScopedTexts.h"

namespace testsupport {

// The small catalogue with the game screen's pop-up, the bankruptcy notice,
// a debuff manager without ladders and a player born on 1 January 2000,
// aged 18 on the first day of the test. Texts read "<key> text".
class ChoicesFixture : public SmallCatalogue {
protected:
    // The in-game date, which gives the age; Now below is the device clock, which times the work
    // boost. The two are independent.
    static inline const platform::DateTime Adult{2018, 1, 1, 12, 0};
    static inline const platform::DateTime Now{2026, 12, 23, 12, 0};

    void SetUp() override {
        SmallCatalogue::SetUp();
        platform::DeviceClock::SetManual(Now);
        texts_.emplace(std::vector<std::string>{"WorkNoReq2", "WorkAdditionalNoReq2",
                                                "Need work", "TextGetCloth1", "TextGetWork",
                                                "TextGetStudyB"});
        platform::Scene& scene = *platform::SceneManager::ActiveScene();
        messages_ = MessagePanelBuilder::Build(UiBuilder::Canvas(scene, "Canvas"));
        platform::GameObject* notices = scene.CreateRoot("Notices");
        bankrupt_ = notices->CreateChild("Bankrupt");
        // Hidden before GameOver receives it, so BankruptShown is false until a bankruptcy shows
        // it.
        bankrupt_->SetActive(false);
        notices->AddComponent<GameOver>()->BankruptGO = bankrupt_;
        debuffs_ = notices->AddComponent<DebuffManager>();
        // Lets the new components run a frame first. The values set below then replace whatever
        // that start left, and a message it may have shown is cleared last.
        FrameStepper::Step(1, 0.5);
        Player::DateBirth(platform::DateTime(2000, 1, 1));
        Player::DateCurrent(Adult);
        // The earliest date there is, so no work time is running.
        Player::WorkTimeExpirationDate(platform::DateTime::MinValue());
        Player::Money(0);
        ClearMessage();
    }

    void TearDown() override {
        platform::DeviceClock::UseSystem();
        SmallCatalogue::TearDown();
        // The texts stay in place until the base has finished taking down its part.
        texts_.reset();
    }

    // How many times the event is raised from now on.
    const int& Count(platform::EventSource<>& event) {
        Counter& counter = counters_.emplace_back();
        // Binds the counter's own integer, so the reference returned to the test follows later
        // raises.
        counter.connection = event.Connect(nullptr, [&n = counter.raised] { ++n; });
        return counter.raised;
    }

    std::string Shown() const { return messages_->MessageText->text; }
    void ClearMessage() const { messages_->MessageText->text.clear(); }
    static std::string TextOf(const std::string& key) { return ScopedTexts::TextOf(key); }
    bool BankruptShown() const { return bankrupt_->ActiveSelf(); }
    static std::int64_t Money() { return Player::Money(); }

    // A work that asks for one item, or better, to be taken and kept.
    static void Needs(Work* work, Item* item) {
        // Calls with items of different types add up to one requirement; a second item of the same
        // type replaces the first.
        work->requirement.hasRequirement = true;
        switch (item->itemType) {
            case ItemType::Cloth: work->requirement.neededCloth = item; break;
            case ItemType::Car: work->requirement.neededCar = item; break;
            case ItemType::Home: work->requirement.neededHome = item; break;
            case ItemType::Food: work->requirement.neededFood = item; break;
            default: work->requirement.neededFamily = item; break;
        }
    }

    std::optional<ScopedTexts> texts_;
    MessageController* messages_ = nullptr;
    DebuffManager* debuffs_ = nullptr;
    platform::GameObject* bankrupt_ = nullptr;

private:
    struct Counter {
        int raised = 0;
        // Declared after the number, so it is destroyed first and no listener outlives the integer
        // it writes to.
        platform::Connection connection;
    };
    // A deque keeps its elements in place when one is added at the end. With a vector, a second
    // Count call could leave earlier references and listeners dangling.
    std::deque<Counter> counters_;
};

}  // namespace testsupport
