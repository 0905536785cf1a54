/*
 * Checks who gets called when an Event is raised, in what order, and how a subscription ends.
 * There are three ways in: Subscribe with a target and a member function, AddListener with an
 * owner and a callback, and Connect, which returns a Connection that ends its callback when it
 * goes away. Handlers write a line to the fixture's shared log, and the tests compare that log
 * with the expected calls. Listener is a plain struct, while LiveListener derives from Object, so
 * the event can tell when it has died.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Connection.h"
#include "platform/events/Event.h"
#include "platform/scene/Object.h"

namespace {

using platform::Connection;
using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;
using IntEvent = platform::Event<int>;

// A subscriber with two handlers of the same shape, so tests can tell a
// wrong handler or a wrong target apart.
struct Listener {
    Listener(Log* log, std::string name) : log(log), name(std::move(name)) {}
    void First(int value) { log->push_back(name + ".First " + std::to_string(value)); }
    void Second(int value) { log->push_back(name + ".Second " + std::to_string(value)); }

    // Borrowed: the log has to outlive the listener.
    Log* log;
    std::string name;
};

// The same, as a scene object whose death the event notices.
struct LiveListener : platform::Object {
    LiveListener(Log* log, std::string name) : listener(log, std::move(name)) {}
    void First(int value) { listener.First(value); }

    Listener listener;
};

class EventTest : public testing::Test {
protected:
    // The name is copied into the callback but the fixture is held by pointer, so the callback
    // must not run after the fixture is gone.
    std::function<void(int)> Note(const std::string& name) {
        return [this, name](int value) { log.push_back(name + " " + std::to_string(value)); };
    }

    IntEvent event;
    Log log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
};

TEST_F(EventTest, RaiseCallsEveryKindOfSubscriberInSubscriptionOrder) {
    LiveListener owner(&log, "owner");
    event.Subscribe(&a, &Listener::First);
    event.AddListener(&owner, Note("listener"));
    Connection connection = event.Connect(nullptr, Note("connected"));
    event.Subscribe(&b, &Listener::First);

    event.Raise(7);
    // The second raise shows that subscribers are not used up and keep their order.
    event.Raise(8);
    EXPECT_THAT(log, ElementsAre("a.First 7", "listener 7", "connected 7", "b.First 7",
                                 "a.First 8", "listener 8", "connected 8", "b.First 8"));
}

TEST_F(EventTest, UnsubscribeRemovesOnlyTheSameTargetWithTheSameHandler) {
    event.Subscribe(&a, &Listener::First);
    event.Subscribe(&a, &Listener::Second);
    event.Subscribe(&b, &Listener::First);

    event.Unsubscribe(&a, &Listener::First);
    event.Unsubscribe(&b, &Listener::Second);  // never subscribed: nothing happens
    event.Raise(1);
    EXPECT_THAT(log, ElementsAre("a.Second 1", "b.First 1"));
}

TEST_F(EventTest, HandlerSubscribedTwiceNeedsTwoUnsubscribes) {
    event.Subscribe(&a, &Listener::First);
    event.Subscribe(&a, &Listener::First);
    // Each Unsubscribe takes away one entry, so the other still answers the first raise.
    event.Unsubscribe(&a, &Listener::First);
    event.Raise(1);
    event.Unsubscribe(&a, &Listener::First);
    event.Raise(2);
    EXPECT_THAT(log, ElementsAre("a.First 1"));
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, UnsubscribeLeavesListenersAndConnectionsOfTheSameTarget) {
    LiveListener owner(&log, "owner");
    event.AddListener(&owner, Note("listener"));
    Connection connection = event.Connect(&owner, Note("connected"));
    // This pair was never passed to Subscribe. Sharing the target is not enough to match, so both
    // callbacks stay.
    event.Unsubscribe(&owner, &LiveListener::First);
    event.Raise(1);
    EXPECT_THAT(log, ElementsAre("listener 1", "connected 1"));
}

TEST_F(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    Connection late;
    event.Subscribe(&a, &Listener::First);
    Connection changer = event.Connect(nullptr, [&](int value) {
        // Without this check the second raise would connect "late" again, replacing the connection
        // under test while it is due to be called.
        if (value != 1) return;
        event.Unsubscribe(&a, &Listener::First);  // already called
        event.Unsubscribe(&b, &Listener::First);  // not yet called
        late = event.Connect(nullptr, Note("late"));
    });
    event.Subscribe(&b, &Listener::First);

    event.Raise(1);
    // A raise works from the subscribers it started with: b is still called though already
    // unsubscribed, and "late" is not called yet.
    EXPECT_THAT(log, ElementsAre("a.First 1", "b.First 1"));
    log.clear();
    event.Raise(2);
    EXPECT_THAT(log, ElementsAre("late 2"));
}

TEST_F(EventTest, CallbackDisconnectingItselfDuringARaiseRunsThisTimeOnly) {
    // Declared before it is assigned, so that the callback can capture it by reference and
    // disconnect itself. The subscriber after it must still be called in the same raise.
    Connection self;
    self = event.Connect(nullptr, [&](int value) {
        log.push_back("self " + std::to_string(value));
        self.Disconnect();
    });
    event.Subscribe(&a, &Listener::First);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(log, ElementsAre("self 1", "a.First 1", "a.First 2"));
}

TEST_F(EventTest, RaisingWithNoSubscribersDoesNothing) {
    event.Raise(1);
    event.Subscribe(&a, &Listener::First);
    event.Unsubscribe(&a, &Listener::First);
    event.Raise(2);
    platform::Event<> bare;
    bare.Raise();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, CallbacksOfADeadObjectAreSkippedAndDropped) {
    auto dead = std::make_unique<LiveListener>(&log, "dead");
    event.Subscribe(dead.get(), &LiveListener::First);
    event.AddListener(dead.get(), Note("dead listener"));
    event.Subscribe(&a, &Listener::First);
    // Both entries now point at a destroyed object, so the raise must not call through them.
    // Afterwards only a's entry is counted.
    dead.reset();

    event.Raise(1);
    EXPECT_THAT(log, ElementsAre("a.First 1"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, ConnectionEndsItsCallbackOnDisconnectOrWhenItGoesAway) {
    Connection kept = event.Connect(nullptr, Note("kept"));
    Connection cut = event.Connect(nullptr, Note("cut"));
    {
        Connection scoped = event.Connect(nullptr, Note("scoped"));
    }
    cut.Disconnect();
    EXPECT_FALSE(cut.Connected());
    event.Raise(1);
    EXPECT_THAT(log, ElementsAre("kept 1"));

    // The new callback is connected first, then the assignment ends the one that kept held before.
    kept = event.Connect(nullptr, Note("replacement"));  // the old one ends
    event.Raise(2);
    EXPECT_THAT(log, ElementsAre("kept 1", "replacement 2"));
}

TEST_F(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    // The optional lets the test destroy the event while the connection still exists, so
    // Disconnect has to work without reaching into the event.
    std::optional<IntEvent> shortLived;
    shortLived.emplace();
    Connection connection = shortLived->Connect(nullptr, Note("x"));
    shortLived.reset();
    connection.Disconnect();
    EXPECT_FALSE(connection.Connected());
}

}  // namespace
