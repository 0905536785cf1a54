#pragma once

#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Text;
}

// A label that thinks aloud: a shuffled list of lines shown in turn at a
// steady pace, one line always put fifth.
class ThinkChange : public platform::Component {
public:
    static ThinkChange* Instance() { return instance_.Get(); }

    platform::Weak<platform::Text> label;
    std::vector<std::string> keys;
    std::string key5;
    float delay = 7;

    std::string ShownText() const;
    // Rearranges keys in place, key5 put in before the fifth draw.
    void Shuffle();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine ThinkC();

    static inline platform::Weak<ThinkChange> instance_;
};
