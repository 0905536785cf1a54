#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace testsupport {

// A component that writes "<tag>.<hook>" into a shared journal for every
// lifecycle call it gets, so tests can compare the exact order.
class LifecycleProbe : public platform::Component {
public:
    using Journal = std::vector<std::string>;

    LifecycleProbe(Journal* journal, std::string tag);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Note(const char* hook);

    Journal* journal_;
    std::string tag_;
};

}  // namespace testsupport
