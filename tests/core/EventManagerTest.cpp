/*
 * Checks that an enabled EventManager in the scene re-raises the events of ItemsController,
 * Player, TimeController and AdsController as its own hub events. RelayCases pairs the
 * argument-free sources with their hub events, while the two ad events carry an AdType and are
 * tested by hand. A test adds a hub, raises a source through RaiseAsOwner and watches the hub side
 * with a HubCounter or a connection of its own. The events belong to classes, not to a scene, so
 * the tests that check listener counts compare them with a baseline taken first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "advertising/AdType.h"
#include "advertising/AdsController.h"
#include "core/EventManager.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"
#include "platform/events/Connection.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "platform/events/OwnedEvent.h"

namespace {

using platform::Connection;
using platform::Scene;
using platform::SceneManager;
using testing::ElementsAre;


// One row of the relay table. The pointers refer to events that belong to classes, so a row stays
// usable whichever scene is loaded. The source is kept as a plain EventSource, which lets events
// of different owners share one vector; that type no longer names the owner, so raising goes
// through the stored function.
struct RelayCase {
    const char* name;
    platform::EventSource<>* source;
    std::function<void()> raise;  // the source event, as its owner raises it
    platform::EventSource<>* hub;
};

// Owner is deduced from the event passed in. The lambda captures the event itself by reference,
// not the parameter, so it stays valid after this function returns.
template <class Owner>
RelayCase Case(const char* name, platform::OwnedEvent<Owner>& source, platform::EventSource<>& hub) {
    return {name, &source, [&source] { platform::RaiseAsOwner::Raise(source); }, &hub};
}

// Every argument-free source event with the hub event that re-raises it.
const std::vector<RelayCase>& RelayCases() {
    // Built on the first call and never changed afterwards, so references to its rows stay valid.
    // HubCounter keeps such references in its listeners.
    static const std::vector<RelayCase> cases = {
        Case("ClothChanged", ItemsController::ClothChanged, EventManager::ClothChanged),
        Case("CarChanged", ItemsController::CarChanged, EventManager::CarChanged),
        Case("HomeChanged", ItemsController::HomeChanged, EventManager::HomeChanged),
        Case("FoodChanged", ItemsController::FoodChanged, EventManager::FoodChanged),
        Case("FamilyChanged", ItemsController::FamilyChanged, EventManager::FamilyChanged),
        Case("CatChanged", ItemsController::CatChanged, EventManager::CatChanged),
        Case("DogChanged", ItemsController::DogChanged, EventManager::DogChanged),
        Case("ParrotChanged", ItemsController::ParrotChanged, EventManager::ParrotChanged),
        Case("WorkChanged", ItemsController::WorkChanged, EventManager::WorkChanged),
        Case("StudyChanged", ItemsController::StudyChanged, EventManager::StudyChanged),
        Case("Initiated", ItemsController::Initiated, EventManager::ItemsControllerInitiated),
        Case("MoneyChanged", Player::MoneyChanged, EventManager::MoneyChanged),
        Case("HealthChanged", Player::HealthChanged, EventManager::HealthChanged),
        Case("MoodChanged", Player::MoodChanged, EventManager::MoodChanged),
        Case("HeadChanged", Player::HeadChanged, EventManager::HeadChanged),
        Case("LifePotionStatusChanged", Player::LifePotionStatusChanged, EventManager::LifePotionStatusChanged),
        Case("WorkTimeStatusChanged", Player::WorkTimeStatusChanged, EventManager::WorkTimeStatusChanged),
        Case("TimeChanged", TimeController::TimeChanged, EventManager::TimeChanged),
        Case("DayChanged", TimeController::DayChanged, EventManager::DayChanged),
        Case("MonthChanged", TimeController::MonthChanged, EventManager::MonthChanged),
        Case("AdAvailabilityChanged", AdsController::AdAvailabilityChanged, EventManager::AdAvailabilityChanged),
    };
    return cases;
}

// Counts the raises of every hub event it listens to, for as long as it lives.
class HubCounter {
public:
    HubCounter() {
        for (const RelayCase& c : RelayCases()) {
            // The listener captures this, so a HubCounter must stay where it was built and not be
            // copied or moved. Counts are keyed by the row's name: two rows with the same name
            // would add up in one counter.
            connections_.push_back(c.hub->Connect(nullptr, [this, &c] { ++counts_[c.name]; }));
        }
    }

    // Looks the name up without inserting it, so an event that was never raised reads as 0. A
    // misspelt name reads as 0 too.
    int Count(const std::string& name) const {
        auto it = counts_.find(name);
        return it == counts_.end() ? 0 : it->second;
    }

private:
    std::vector<Connection> connections_;
    std::map<std::string, int> counts_;
};

// A scene component that listens to the hub while it is enabled, as the
// game's screens do.
class MoneyListener : public platform::Component {
public:
    // The counter belongs to the test, because the component goes away with its scene. It must
    // outlive the component.
    explicit MoneyListener(int* calls) : calls_(calls) {}

protected:
    void OnEnable() override {
        // OnEnable runs again on a later enabling, so the connection has to end when the component
        // is disabled. Otherwise listeners would pile up and one raise would be counted twice.
        KeepWhileEnabled(EventManager::MoneyChanged.Connect(this, [this] { ++*calls_; }));
    }

private:
    int* calls_;
};

class EventManagerTest : public testsupport::EngineTest {
protected:
    // The tests raise events right after this call without stepping a frame, so the relays have to
    // be in place as soon as the component is added.
    EventManager* AddHub(Scene& scene, const char* name = "EventManager") {
        return scene.CreateRoot(name)->AddComponent<EventManager>();
    }
};

TEST_F(EventManagerTest, EverySourceEventIsRelayedOnceUnderItsHubName) {
    AddHub(LoadEmptyScene());
    HubCounter counter;
    // The whole table is raised before a count is read. A relay wired to the wrong hub event then
    // shows twice: if ClothChanged were passed on as CarChanged, CarChanged would count 2 and
    // ClothChanged 0.
    for (const RelayCase& c : RelayCases()) {
        c.raise();
    }
    for (const RelayCase& c : RelayCases()) {
        EXPECT_EQ(counter.Count(c.name), 1) << c.name;
    }
}

TEST_F(EventManagerTest, AdEventsPassTheirTypeOnUnchanged) {
    AddHub(LoadEmptyScene());
    // Declared before the connections, so it is destroyed after the listeners that write to it.
    std::vector<std::string> seen;
    Connection completed = EventManager::AdCompleted.Connect(
        nullptr, [&seen](AdType type) { seen.push_back("completed " + AdTypeName(type)); });
    Connection failed = EventManager::AdFailed.Connect(
        nullptr, [&seen](AdType type) { seen.push_back("failed " + AdTypeName(type)); });

    platform::RaiseAsOwner::Raise(AdsController::AdCompleted, AdType::Roulette);
    platform::RaiseAsOwner::Raise(AdsController::AdFailed, AdType::Work);
    // A value made by a cast has to pass through as well. The expected text comes from the same
    // AdTypeName call, so the test does not fix how such a value is printed.
    platform::RaiseAsOwner::Raise(AdsController::AdCompleted, static_cast<AdType>(99));
    EXPECT_THAT(seen, ElementsAre("completed " + AdTypeName(AdType::Roulette),
                                  "failed " + AdTypeName(AdType::Work),
                                  "completed " + AdTypeName(static_cast<AdType>(99))));
}

TEST_F(EventManagerTest, NothingIsRelayedWhileTheHubIsDisabledOrAbsent) {
    HubCounter counter;
    // Proves that the source really was raised. Without it, a hub count of 0 could also mean that
    // nothing happened.
    int direct = 0;
    Connection directConnection = Player::MoneyChanged.Connect(nullptr, [&direct] { ++direct; });
    platform::RaiseAsOwner::Raise(Player::MoneyChanged);  // no hub at all

    EventManager* hub = AddHub(LoadEmptyScene());
    hub->SetEnabled(false);
    platform::RaiseAsOwner::Raise(Player::MoneyChanged);
    platform::RaiseAsOwner::Raise(AdsController::AdCompleted, AdType::Study);
    EXPECT_EQ(counter.Count("MoneyChanged"), 0);
    // One raise without a hub and one with the hub disabled: the source's own listener heard both,
    // the hub's listeners neither.
    EXPECT_EQ(direct, 2);

    hub->SetEnabled(true);
    platform::RaiseAsOwner::Raise(Player::MoneyChanged);
    EXPECT_EQ(counter.Count("MoneyChanged"), 1);  // once, though enabled twice
}

TEST_F(EventManagerTest, DeactivatingTheHubsObjectStopsTheRelaysToo) {
    EventManager* hub = AddHub(LoadEmptyScene());
    HubCounter counter;
    // Switches off the object and leaves the component's own enabled flag alone. The raise made
    // meanwhile is lost, not delivered later, so the final count is 1 and not 2.
    hub->gameObject().SetActive(false);
    platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
    hub->gameObject().SetActive(true);
    platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
    EXPECT_EQ(counter.Count("MonthChanged"), 1);
}

TEST_F(EventManagerTest, EnablingAddsOneRelayPerSourceAndDisablingRemovesExactlyThose) {
    // Other listeners may already be connected to these sources, so the counts are compared with
    // this baseline and not with 0.
    std::vector<std::size_t> before;
    for (const RelayCase& c : RelayCases()) before.push_back(c.source->Count());
    const std::size_t completedBefore = AdsController::AdCompleted.Count();
    const std::size_t failedBefore = AdsController::AdFailed.Count();

    EventManager* hub = AddHub(LoadEmptyScene());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Exactly one more: a hub that subscribed twice on being added would give before + 2 and
        // relay twice.
        EXPECT_EQ(RelayCases()[i].source->Count(), before[i] + 1) << RelayCases()[i].name;
    }
    EXPECT_EQ(AdsController::AdCompleted.Count(), completedBefore + 1);
    EXPECT_EQ(AdsController::AdFailed.Count(), failedBefore + 1);

    hub->SetEnabled(false);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Back to the baseline, which shows that the hub removed its own relay and left other
        // listeners connected.
        EXPECT_EQ(RelayCases()[i].source->Count(), before[i]) << RelayCases()[i].name;
    }
    EXPECT_EQ(AdsController::AdCompleted.Count(), completedBefore);
    EXPECT_EQ(AdsController::AdFailed.Count(), failedBefore);
}

TEST_F(EventManagerTest, DirectSourceSubscriberRunsBeforeTheHubsListeners) {
    std::vector<std::string> order;
    // Connected before the hub exists, so it stands ahead of the hub's relay on the same source.
    // Adding the hub first would turn the expected order round.
    Connection direct =
        ItemsController::CarChanged.Connect(nullptr, [&order] { order.push_back("direct"); });
    AddHub(LoadEmptyScene());
    Connection viaHub =
        EventManager::CarChanged.Connect(nullptr, [&order] { order.push_back("hub"); });
    platform::RaiseAsOwner::Raise(ItemsController::CarChanged);
    EXPECT_THAT(order, ElementsAre("direct", "hub"));
}

TEST_F(EventManagerTest, SecondHubIsADisabledDuplicateAndDoesNotRelayAgain) {
    Scene& scene = LoadEmptyScene();
    EventManager* first = AddHub(scene, "First");
    EventManager* second = AddHub(scene, "Second");
    HubCounter counter;
    platform::RaiseAsOwner::Raise(TimeController::DayChanged);
    // The first hub keeps the instance. If the second one relayed too, the count below would be 2.
    EXPECT_EQ(EventManager::Instance(), first);
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(counter.Count("DayChanged"), 1);
}

TEST_F(EventManagerTest, AfterMenuGameMenuGameEachHubListenerIsCalledOncePerRaise) {
    int calls = 0;
    SceneManager::Register("Menu", [&calls](Scene& scene) {
        scene.CreateRoot("Screen")->AddComponent<MoneyListener>(&calls);
    });
    SceneManager::Register("Game", [this, &calls](Scene& scene) {
        // Only the game scene gets a hub; the listener is in both scenes. A raise in the menu
        // therefore reaches the source but no MoneyListener.
        AddHub(scene);
        scene.CreateRoot("Screen")->AddComponent<MoneyListener>(&calls);
    });
    // Taken before a scene is loaded, so the final counts show what repeated loading leaves
    // behind.
    const std::size_t hubBefore = EventManager::MoneyChanged.Count();
    const std::size_t sourceBefore = Player::MoneyChanged.Count();
    for (const char* name : {"Menu", "Game", "Menu"}) SceneManager::LoadScene(name);
    platform::RaiseAsOwner::Raise(Player::MoneyChanged);
    EXPECT_EQ(calls, 0);  // the menu has no hub

    SceneManager::LoadScene("Game");
    platform::RaiseAsOwner::Raise(Player::MoneyChanged);
    // The listeners and the hub of the three earlier scenes must be gone by now. One left over
    // from the first game scene would raise the calls or the counts below above one.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EventManager::MoneyChanged.Count(), hubBefore + 1);
    EXPECT_EQ(Player::MoneyChanged.Count(), sourceBefore + 1);
}

}  // namespace
