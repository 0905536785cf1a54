/*
 * Declares the hub's static events and the template that forwards an owner's event into one of
 * them. Subscribers can connect without an instance, but an owner's raise reaches them only while
 * the manager is enabled.
 */
#pragma once

#include "advertising/AdType.h"
#include "core/Singleton.h"
#include "platform/events/Event.h"

// The event hub: re-raises every owner's event under the same name, so the
// rest of the game subscribes here alone. Relays exist while it is enabled.
class EventManager : public Singleton<EventManager> {
public:
    static inline platform::Event<> ClothChanged;
    static inline platform::Event<> CarChanged;
    static inline platform::Event<> HomeChanged;
    static inline platform::Event<> FoodChanged;
    static inline platform::Event<> FamilyChanged;
    static inline platform::Event<> CatChanged;
    static inline platform::Event<> DogChanged;
    static inline platform::Event<> ParrotChanged;
    static inline platform::Event<> WorkChanged;
    static inline platform::Event<> StudyChanged;
    static inline platform::Event<> ItemsControllerInitiated;

    static inline platform::Event<> MoneyChanged;
    static inline platform::Event<> HealthChanged;
    static inline platform::Event<> MoodChanged;
    static inline platform::Event<> HeadChanged;
    static inline platform::Event<> LifePotionStatusChanged;
    static inline platform::Event<> WorkTimeStatusChanged;

    static inline platform::Event<> TimeChanged;
    static inline platform::Event<> DayChanged;
    static inline platform::Event<> MonthChanged;

    static inline platform::Event<> AdAvailabilityChanged;
    static inline platform::Event<AdType> AdCompleted;
    static inline platform::Event<AdType> AdFailed;

protected:
    void OnEnable() override;

private:
    // Args is deduced from both parameters and must agree, so tying an Event<AdType> to an Event<>
    // does not compile.
    template <class... Args>
    void Relay(platform::Event<Args...>& source, platform::Event<Args...>& hub) {
        // The lambda holds the hub by reference, so the hub event must outlive the connection; the
        // static members above do.
        KeepWhileEnabled(source.Connect(this, [&hub](Args... args) {
            // A hub event without subscribers is skipped, so the relay costs little when nobody
            // listens.
            if (!hub.Empty()) hub.Raise(args...);
        }));
    }
};
