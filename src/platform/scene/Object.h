#pragma once

#include <memory>
#include <string>

namespace platform {

// Base of everything that lives in a scene. Keeps a shared slot that is
// cleared when the object dies, so weak handles read as empty afterwards.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& AliveSlot() const { return alive_; }

private:
    std::shared_ptr<Object*> alive_;
};

// A reference that reads as empty once its object has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : slot_(object ? object->AliveSlot() : nullptr) {}  // NOLINT: implicit by design

    T* Get() const { return slot_ && *slot_ ? static_cast<T*>(*slot_) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot_.reset(); }
    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<Object*> slot_;
};

}  // namespace platform
