#pragma once

#include <string>

#include "economy/Stat.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class Debaff;

// The speech bubble of the health and mood panel: it names the penalty that
// hurts the stat, warns that the stat drops faster, then comments on its
// level, and starts over. Each phrase stays 6 seconds or until tapped.
class PhrazeController : public platform::Component {
public:
    enum class PhrazePhaze { Debaff = 0, Debaff2 = 1, Usual = 2 };

    static PhrazeController* Instance() { return instance_.Get(); }

    // The bubble shown and hidden, its scaled part and its label; the panel
    // it belongs to, which slides.
    platform::Weak<platform::GameObject> BubbleGO;
    platform::Weak<platform::GameObject> SayRT;
    platform::Weak<platform::GameObject> ContentRT;
    platform::Weak<platform::Text> PhrazeText;
    platform::Color ColorRed{0.86f, 0.16f, 0.2f, 1};
    platform::Vec2 scale0{0.2f, 0.2f};
    platform::Vec2 scale1{1.1f, 1.1f};
    platform::Vec2 scale2{0.95f, 0.95f};
    platform::Vec2 scale3{1, 1};
    float t1 = 0.12f;
    float t2 = 0.08f;
    float t3 = 0.06f;
    std::string healthDropFasterKey = "HealthDropFaster";
    std::string moodDropFasterKey = "MoodDropFaster";
    Stat statBuffer = Stat::Health;
    PhrazePhaze phrazePhaze = PhrazePhaze::Debaff;

    void Open(Stat stat);
    void ReOpen();
    void Click();
    void Close();

    bool IsShown() const;
    std::string ShownText() const;
    bool IsWarning() const { return warning_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void StopAll();
    const Debaff* HurtingDebaff() const;
    void Say(const std::string& key, bool warning);
    void ChoosePhraze();
    bool IsSliding() const;
    platform::Routine OpenC();
    platform::Routine AutoC();
    platform::Routine ReOpenC(double realSeconds);
    platform::Routine NextCycleC();

    static inline platform::Weak<PhrazeController> instance_;

    std::string key_;
    bool warning_ = false;
    platform::RoutineHandle delayRoutine_;
    platform::RoutineHandle openRoutine_;
    platform::RoutineHandle waitRoutine_;
    platform::RoutineHandle autoRoutine_;
};
