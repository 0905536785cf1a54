/*
 * Gives listeners a single set of static events fed by events raised elsewhere. Relay connects one
 * source to one hub event with the same argument types, and the lambda it installs passes each
 * raise straight on with its arguments. The hub events belong to the class and need no instance to
 * exist, but they stay silent unless a connected relay forwards to them.
 */
#pragma once

#include "advertising/AdType.h"
#include "core/Singleton.h"
#include "platform/events/OwnedEvent.h"

// The event hub: re-raises every owner's event under the same name, so the
// rest of the game subscribes here alone. Relays exist while it is enabled.
class EventManager : public Singleton<EventManager> {
public:
    static inline platform::OwnedEvent<EventManager> ClothChanged;
    static inline platform::OwnedEvent<EventManager> CarChanged;
    static inline platform::OwnedEvent<EventManager> HomeChanged;
    static inline platform::OwnedEvent<EventManager> FoodChanged;
    static inline platform::OwnedEvent<EventManager> FamilyChanged;
    static inline platform::OwnedEvent<EventManager> CatChanged;
    static inline platform::OwnedEvent<EventManager> DogChanged;
    static inline platform::OwnedEvent<EventManager> ParrotChanged;
    static inline platform::OwnedEvent<EventManager> WorkChanged;
    static inline platform::OwnedEvent<EventManager> StudyChanged;
    static inline platform::OwnedEvent<EventManager> ItemsControllerInitiated;

    static inline platform::OwnedEvent<EventManager> MoneyChanged;
    static inline platform::OwnedEvent<EventManager> HealthChanged;
    static inline platform::OwnedEvent<EventManager> MoodChanged;
    static inline platform::OwnedEvent<EventManager> HeadChanged;
    static inline platform::OwnedEvent<EventManager> LifePotionStatusChanged;
    static inline platform::OwnedEvent<EventManager> WorkTimeStatusChanged;

    static inline platform::OwnedEvent<EventManager> TimeChanged;
    static inline platform::OwnedEvent<EventManager> DayChanged;
    static inline platform::OwnedEvent<EventManager> MonthChanged;

    static inline platform::OwnedEvent<EventManager> AdAvailabilityChanged;
    // The ad type travels with the event, so a relay to it needs a source that raises an AdType
    // too.
    static inline platform::OwnedEvent<EventManager, AdType> AdCompleted;
    static inline platform::OwnedEvent<EventManager, AdType> AdFailed;

protected:
    void OnEnable() override;

private:
    // Args is deduced from both parameters, so a source and hub whose arguments differ do not
    // compile.
    template <class... Args>
    void Relay(platform::EventSource<Args...>& source, platform::OwnedEvent<EventManager, Args...>& hub) {
        // The lambda keeps a reference to hub, so hub must outlive the connection, as the static
        // events above do.
        KeepWhileEnabled(source.Connect(this, [&hub](Args... args) {
            if (!hub.Empty()) hub.Raise(args...);
        }));
    }
};
