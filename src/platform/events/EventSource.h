#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/events/Connection.h"
#include "platform/scene/Object.h"

namespace platform {

// A class-wide multicast list, as its listeners see it. Subscribing appends;
// unsubscribing removes the matching callback (same target and handler);
// raising calls a copy of the list in subscription order, so changes made
// during a raise apply to the next one. A callback whose target object has
// died is skipped and dropped, so a forgotten unsubscribe cannot call into
// freed memory. Who may raise it is the subclass's to say: Event lets anyone,
// OwnedEvent only its owner.
template <class... Args>
class EventSource {
public:
    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        Slot slot = MakeSlot(target, KeyOf(method));
        slot.call = [target, method](Args... args) { (target->*method)(args...); };
        slots_->push_back(std::move(slot));
    }

    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        auto& slots = *slots_;
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
            if (it->target == target && it->method == key && it->id == 0) {
                slots.erase(std::next(it).base());
                return;
            }
        }
    }

    // A callback that lives as long as its owner object, as a listener wired
    // into a scene does (a button's click handler).
    template <class O>
    void AddListener(const O* owner, std::function<void(Args...)> callback) {
        static_assert(std::is_base_of_v<Object, O>);
        Slot slot = MakeSlot(owner, MethodKey{});
        slot.id = ++nextId_;
        slot.call = std::move(callback);
        slots_->push_back(std::move(slot));
    }

    // A callback tied to an owner (may be null); the returned handle removes it.
    [[nodiscard]] Connection Connect(const Object* owner, std::function<void(Args...)> callback) {
        Slot slot = MakeSlot(owner, MethodKey{});
        slot.id = ++nextId_;
        slot.call = std::move(callback);
        const std::uint64_t id = slot.id;
        slots_->push_back(std::move(slot));
        std::weak_ptr<std::vector<Slot>> weakSlots = slots_;
        return Connection([weakSlots, id] {
            if (auto slots = weakSlots.lock()) {
                std::erase_if(*slots, [id](const Slot& s) { return s.id == id; });
            }
        });
    }

    bool Empty() const { return slots_->empty(); }
    std::size_t Count() const { return slots_->size(); }
    void Clear() { slots_->clear(); }

protected:
    EventSource() = default;

    void Fire(Args... args) {
        if (slots_->empty()) return;
        const std::vector<Slot> snapshot = *slots_;
        bool sawDead = false;
        for (const Slot& slot : snapshot) {
            if (slot.alive && *slot.alive == nullptr) {
                sawDead = true;
                continue;
            }
            slot.call(args...);
        }
        if (sawDead) {
            std::erase_if(*slots_, [](const Slot& s) { return s.alive && *s.alive == nullptr; });
        }
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Slot {
        const void* target = nullptr;
        MethodKey method{};
        std::uint64_t id = 0;  // non-zero for Connect()ed callbacks
        std::shared_ptr<Object*> alive;
        std::function<void(Args...)> call;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T>
    static Slot MakeSlot(const T* target, MethodKey key) {
        Slot slot;
        slot.target = target;
        slot.method = key;
        if constexpr (std::is_base_of_v<Object, T>) {
            if (target != nullptr) slot.alive = target->AliveSlot();
        }
        return slot;
    }

    std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
    std::uint64_t nextId_ = 0;
};

// Events of different owners heard alike: for (auto* e : EventSources<>{&A::X, &B::Y}).
template <class... Args>
using EventSources = std::initializer_list<EventSource<Args...>*>;

}  // namespace platform
