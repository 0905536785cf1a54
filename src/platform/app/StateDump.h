#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The game's state as one JSON object, for scripts, tests and bug reports.
// The engine writes scene, frame, time, the visible texts, the buttons, the
// layout faults and the store; game subsystems add sections of their own by name.
class StateDump {
public:
    using Section = std::function<nlohmann::ordered_json()>;

    static void AddSection(const std::string& name, Section section);
    static void RemoveSection(const std::string& name);
    static nlohmann::ordered_json Build();

    static nlohmann::ordered_json Texts();
    static nlohmann::ordered_json Buttons();
    static nlohmann::ordered_json Store();
};

}  // namespace platform
