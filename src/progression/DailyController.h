#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class DailyItemForm;
class Item;

// The seven-day reward calendar of a life, on the device's clock: one claim
// a day, the next day waiting in the middle of the panel once it is due.
class DailyController : public Singleton<DailyController> {
public:
    static constexpr int Days = 7;
    // The seconds between checks of the countdown, in real time.
    static constexpr double CheckPeriod = 1;

    int addSecond = 86400;
    int addSecondAtStart = 86400;
    int secondIfCheat = 2;
    float animationTime = 0.3f;
    float animScale = 1.5f;
    platform::Vec2 v1{1, 1};
    std::string spriteInactive;
    std::string spriteActive;
    Item* parrotItem = nullptr;
    std::string statusKey;

    std::vector<platform::Weak<DailyItemForm>> Forms;
    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> DailyButton;
    platform::Weak<platform::GameObject> Overlay;
    platform::Weak<platform::Text> StatusText;
    platform::Weak<platform::Text> DayText;
    platform::Weak<platform::GameObject> ReadyGO;
    platform::Weak<platform::GameObject> NotReadyGO;
    platform::Weak<platform::Text> CountdownText;
    platform::Weak<platform::GameObject> ParrotGO;
    platform::Weak<platform::GameObject> StickGO;
    // Where the due day is shown enlarged, in its parent's place.
    platform::Vec2 centrePoint{0, 0};
    std::vector<platform::Vec2> startPositions;

    int Day() const { return day_; }
    void Day(int day);
    platform::DateTime NextDateTime() const { return nextDateTime_; }
    void NextDateTime(platform::DateTime date);
    bool isReady() const;
    bool isActive() const;
    bool IsFinished() const { return day_ > Days; }

    void Open();
    void Close();
    void Get();
    void Check();
    static bool IsParrot();
    // "HH:MM:SS" of a wait, never negative.
    static std::string FormatWait(platform::TimeSpan wait);

protected:
    void OnEnable() override;

private:
    struct Layout {
        platform::Vec2 position, size;
    };

    void Load();
    int WaitSeconds(int normal) const;
    void SetFormBack();
    void CheckParrot();
    void Finish();
    void StartChecking();
    platform::Routine CheckingC();
    platform::Routine MoveC(DailyItemForm* form, bool toCentre);
    DailyItemForm* CurrentForm() const;
    void SetBack(DailyItemForm* form, bool active, float alpha) const;
    static Layout LayoutOf(const platform::Weak<platform::GameObject>& object);
    static void Apply(const platform::Weak<platform::GameObject>& object, Layout layout);

    int day_ = 0;
    platform::DateTime nextDateTime_;
    platform::RoutineHandle checking_;
    platform::RoutineHandle moving_;
    // The parrot day's own layout, kept to return to when the parrot leaves.
    std::vector<Layout> parrotDayLayout_;
};
