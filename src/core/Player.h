#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "economy/Stat.h"
#include "platform/events/OwnedEvent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "screen/ScreenRefresh.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

// The life being played: its stats, dates and boosts, and the status panel
// that shows them. Every write of a stat goes through its setter, which
// saves it, raises its event, applies the lose rules and marks its label
// stale (redrawn once for a batch of changes, see ScreenRefresh).
class Player : public Singleton<Player> {
public:
    static inline platform::OwnedEvent<Player> MoneyChanged;
    static inline platform::OwnedEvent<Player> HealthChanged;
    static inline platform::OwnedEvent<Player> MoodChanged;
    static inline platform::OwnedEvent<Player> HeadChanged;
    static inline platform::OwnedEvent<Player> LifePotionStatusChanged;
    static inline platform::OwnedEvent<Player> WorkTimeStatusChanged;

    // A plain field without a setter: assigning it neither saves the name nor redraws its label.
    static inline std::string PlayerName;

    // Class-wide views of the instance's state.
    static std::int64_t Money();
    // The overload with an argument writes, the one without reads. Both need a live instance.
    static void Money(std::int64_t value);
    static float Health();
    static void Health(float value);
    static float Mood();
    static void Mood(float value);
    static platform::DateTime DateBirth();
    static void DateBirth(platform::DateTime value);
    static platform::DateTime DateCurrent();
    static void DateCurrent(platform::DateTime value);
    static int MaxAge();
    static void MaxAge(int value);
    static platform::DateTime LifePotionExpirationDate();
    static void LifePotionExpirationDate(platform::DateTime value);
    static platform::DateTime WorkTimeExpirationDate();
    static void WorkTimeExpirationDate(platform::DateTime value);
    static bool IsLifePotion();
    static bool IsWorkTime();

    // The sum is made in 64 bits, so a large balance doesn't overflow on the int. A negative value
    // takes money away.
    void AddMoney(int value) { Money(Money() + value); }
    void SetMoney(int value) { Money(value); }
    // SetStat clamps the result to 0 to 100, so 95 plus 20 gives 100.
    void AddHealth(int value) { Health(Health() + static_cast<float>(value)); }
    void AddMood(int value) { Mood(Mood() + static_cast<float>(value)); }
    void AddMaxYear(int year) { MaxAge(MaxAge() + year); }
    void AddLifePotion(int minutes);
    void AddWorkTime(int minutes);
    // Unlike IsLifePotion, this also remembers the state and raises the status event when it has
    // changed.
    static bool CheckLifePotion();
    static bool CheckWorkTime();
    void MonthTick();
    void TutorCarMoney();
    void TutorFamilyMoney();

    // Picture paths of the head for the current age and stats.
    static std::string GetHead(bool onlyHappy);
    static std::string GetHeadBad();
    static std::string TimeSpanToString(platform::TimeSpan span);

    // Tuning, from data/catalogue/tuning.json.
    float healthPerMonth = -2;
    // Added to the mood at each month tick, so a decline has to be negative.
    float moodPerMonth = -2;
    // The factors scale the monthly change without touching the tuned rate: 0.5 halves it and 0
    // stops it.
    float healthPerMonthK = 1;
    float moodPerMonthK = 1;
    // The pulse's growth as a part of normal size: 0.2 peaks at 1.2 times.
    float deltaSize = 0.2f;
    float pulsatingTime1 = 0.25f;
    float pulsatingTimeWait1 = 0.05f;
    float pulsatingTime2 = 0.25f;
    float pulsatingTimeWait2 = 0.3f;

    // The status panel, wired by the scene builder.
    platform::Weak<platform::Text> nameText;
    // Weak links don't keep the widgets alive, and a label that is gone is skipped when text is
    // set.
    platform::Weak<platform::Text> moneyText;
    platform::Weak<platform::Text> healthText;
    platform::Weak<platform::Text> moodText;
    platform::Weak<platform::GameObject> healthIcon;
    platform::Weak<platform::GameObject> moodIcon;
    platform::Weak<platform::GameObject> lifePotionGroup;
    platform::Weak<platform::Text> lifePotionText;
    platform::Weak<platform::GameObject> workTimeGroup;
    platform::Weak<platform::Text> workTimeText;
    platform::Weak<platform::GameObject> noWorkTimeGroup;
    platform::Weak<platform::GameObject> workTimeAdGroup;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Each label has a bit of its own, so several can be marked in one number.
    static constexpr unsigned MoneyLabel = 1;
    static constexpr unsigned HealthLabel = 2;
    static constexpr unsigned MoodLabel = 4;

    void SetStat(Stat stat, float value);
    void ShowLabels(unsigned labels);
    // Raises the boost's event only when its state changed.
    static bool Observe(bool active, bool& last, platform::OwnedEvent<Player>& changed);
    void Load();
    void LoadName();

    std::int64_t money_ = 0;
    float health_ = 100;
    float mood_ = 100;
    platform::DateTime dateBirth_;
    platform::DateTime dateCurrent_;
    int maxAge_ = 90;
    platform::DateTime lifePotionExpiration_;
    platform::DateTime workTimeExpiration_;
    // The state at the last check, not the live one. It starts false, so a boost still running
    // after a load raises its event on the first check.
    bool isLifePotion_ = false;
    bool isWorkTime_ = false;
    // Kept so that a pulse can be tested, stopped when the stat recovers, and ended on disable.
    platform::RoutineHandle healthPulse_;
    platform::RoutineHandle moodPulse_;
    // The callback holds this object's address, so it is bound to this very Player.
    ScreenRefresh::Marks labels_{[this](unsigned labels) { ShowLabels(labels); }};
};
