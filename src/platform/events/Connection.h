/*
 * Holds one callback and runs it at most once: on Disconnect, on destruction, or when another
 * handle is moved over this one.
 */
#pragma once

#include <functional>

namespace platform {

// A subscription that ends when this handle is destroyed or disconnected.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { Disconnect(); }
    Connection(Connection&& other) noexcept : disconnect_(std::move(other.disconnect_)) {
        // A moved-from std::function may still hold its target, and the source's destructor would
        // then run it too.
        other.disconnect_ = nullptr;
    }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::move(other.disconnect_);
            other.disconnect_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Disconnect() {
        if (disconnect_) {
            // Emptied before the call, so a callback that comes back into Disconnect finds nothing
            // to run.
            auto fn = std::move(disconnect_);
            disconnect_ = nullptr;
            fn();
        }
    }
    bool Connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

}  // namespace platform
