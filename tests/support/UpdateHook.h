#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace testsupport {

// A component that runs a test's code from inside its Update, so the test
// can act the way game code does in the middle of a frame.
class UpdateHook : public platform::Component {
public:
    explicit UpdateHook(std::function<void(UpdateHook&)> onUpdate);

    int updates() const { return updates_; }

protected:
    void Update() override;

private:
    std::function<void(UpdateHook&)> onUpdate_;
    int updates_ = 0;
};

}  // namespace testsupport
