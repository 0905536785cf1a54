#pragma once

#include "core/Singleton.h"
#include "platform/events/OwnedEvent.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"
#include "platform/render/Geometry.h"

namespace platform {
class Image;
class Slider;
class Text;
}  // namespace platform

// Makes the life's time pass: one in-game day per SecondForDay real seconds
// while the game screen runs, raising the time, day and month events. Keeps
// the date, age and years-left display.
class TimeController : public Singleton<TimeController> {
public:
    static inline platform::OwnedEvent<TimeController> TimeChanged;
    static inline platform::OwnedEvent<TimeController> DayChanged;
    static inline platform::OwnedEvent<TimeController> MonthChanged;

    // Halved while the cheat mode is on.
    float SecondForDay() const;
    void SecondForDay(float value) { _secondForDay = value; }

    void ClickPause();
    static void SetPause(bool isActive);
    static void SetSettings(bool isActive);
    static void SetGameOver(bool isGameOver);
    static int GetYear();
    static void Check();
    void VisualUpdate();

    bool IsPause() const { return isPause; }
    bool IsSettings() const { return isSettings; }
    bool IsGameOver() const { return isGameOver; }
    bool IsStoped() const { return isStoped; }

    float _secondForDay = 2;
    platform::Color ColorBaffed{1, 0.45f, 0.35f, 1};
    platform::Weak<platform::Text> DateText;
    platform::Weak<platform::Text> AgeText;
    platform::Weak<platform::Text> YearsLeftText;
    platform::Weak<platform::Slider> AgeSlider;
    // The pause button's icon: it shows what a tap does next.
    platform::Weak<platform::Image> PauseIcon;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ShowDate(platform::Color color);
    void ShowPauseButton();
    void ShowAge(int maxAge);

    platform::DateTime dateTemp;
    bool isPause = false;
    bool isSettings = false;
    bool isGameOver = false;
    bool isStoped = false;
    int age = 0;
};
