/*
 * Holds the running life's values in memory, writes each change to the save and tells the rest of
 * the game about it. Enabling loads the save and hooks the monthly decline to the clock; Start
 * then sends money, health and mood through their setters, and Update keeps the boost timers on
 * screen. Health and mood share SetStat, where the pulse, the warning and death are decided.
 * Setters only mark labels as stale, and ShowLabels writes the text later.
 */
#include "core/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/F.h"
#include "core/TimeController.h"
#include "end_of_life/GameOver.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

using platform::DateTime;
using platform::DeviceClock;
using platform::GameObject;
using platform::TimeSpan;
using platform::Weak;

namespace {

// On the stats' scale of 0 to 100.
constexpr float LowStat = 25;
constexpr const char* DefaultName = "Player";

// Any value between 0 and 1 shows 1, so a living player never reads 0.
std::string StatLabel(float value) {
    // 0.4 shows 1, 0 shows 0 and 99.9 shows 99.
    const float shown = value < 1 ? std::ceil(value) : std::floor(value);
    return std::to_string(static_cast<int>(shown));
}

void SetLabel(const Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.Get()) t->text = text;
}

void SetScale(const Weak<GameObject>& icon, float scale) {
    if (GameObject* o = icon.Get()) o->Transform().scale = {scale, scale};
}

std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// Grows and shrinks a stat icon until stopped.
platform::Routine Pulse(Weak<GameObject> icon, float deltaSize, float grow, float growWait, float shrink,
                        float shrinkWait) {
    SetScale(icon, 1);
    for (;;) {
        // A grow time of zero skips the loop, so the division by it never happens.
        for (float t = 0; t < grow; t += static_cast<float>(platform::GameTime::DeltaTime())) {
            SetScale(icon, 1 + deltaSize * std::clamp(t / grow, 0.0f, 1.0f));
            co_await platform::NextFrame{};
        }
        // The loop ends before t reaches grow, so the peak is set here. With frames of 0.1 s, a
        // grow time of 0.25 s and a delta of 0.2, the last step gives only 1.16, not 1.2.
        SetScale(icon, 1 + deltaSize);
        co_await platform::WaitForSeconds{growWait};
        for (float t = 0; t < shrink; t += static_cast<float>(platform::GameTime::DeltaTime())) {
            SetScale(icon, 1 + deltaSize - deltaSize * std::clamp(t / shrink, 0.0f, 1.0f));
            co_await platform::NextFrame{};
        }
        SetScale(icon, 1);
        co_await platform::WaitForSeconds{shrinkWait};
    }
}

// A boost runs on from its end while it lasts, else from now.
DateTime Extended(DateTime expiration, int minutes) {
    const DateTime now = DeviceClock::Now();
    // With 10 minutes left, adding 30 gives 40 from now; a boost that ended an hour ago gives 30.
    return (expiration > now ? expiration : now).AddMinutes(minutes);
}

}  // namespace

bool Player::Observe(bool active, bool& last, platform::OwnedEvent<Player>& changed) {
    if (active != last) {
        // Stored before the raise, so a listener that checks the boost again finds no change and
        // does not raise the event a second time.
        last = active;
        changed.Raise();
    }
    return active;
}

// Class-wide views of the instance.

std::int64_t Player::Money() { return Instance()->money_; }
float Player::Health() { return Instance()->health_; }
float Player::Mood() { return Instance()->mood_; }
DateTime Player::DateBirth() { return Instance()->dateBirth_; }
DateTime Player::DateCurrent() { return Instance()->dateCurrent_; }
int Player::MaxAge() { return Instance()->maxAge_; }
DateTime Player::LifePotionExpirationDate() { return Instance()->lifePotionExpiration_; }
DateTime Player::WorkTimeExpirationDate() { return Instance()->workTimeExpiration_; }

// No clamp here: a negative amount is stored and saved as it is.
void Player::Money(std::int64_t value) {
    Player* self = Instance();
    self->money_ = value;
    SaveManager::SavePlayerMoney(value);
    MoneyChanged.Raise();
    self->labels_.Mark(MoneyLabel);
}

void Player::Health(float value) { Instance()->SetStat(Stat::Health, value); }
void Player::Mood(float value) { Instance()->SetStat(Stat::Mood, value); }

void Player::DateBirth(DateTime value) {
    Instance()->dateBirth_ = value;
    SaveManager::SavePlayerDateBirth(value);
}

void Player::DateCurrent(DateTime value) {
    Instance()->dateCurrent_ = value;
    SaveManager::SavePlayerDateCurrent(value);
}

void Player::MaxAge(int value) {
    Instance()->maxAge_ = value;
    // HasInstance is asked first because Instance would create a clock where there is none.
    if (TimeController::HasInstance()) TimeController::Instance()->VisualUpdate();
    SaveManager::SavePlayerMaxAge(value);
}

void Player::LifePotionExpirationDate(DateTime value) {
    Instance()->lifePotionExpiration_ = value;
    SaveManager::SavePlayerLifePotion(value);
}

void Player::WorkTimeExpirationDate(DateTime value) {
    Instance()->workTimeExpiration_ = value;
    SaveManager::SavePlayerWorkTime(value);
}

// Measured on the device clock, not the in-game date, so a boost runs out in real time.
bool Player::IsLifePotion() {
    return (LifePotionExpirationDate() - DeviceClock::Now()).TotalMilliseconds() > 0;
}

bool Player::IsWorkTime() { return (WorkTimeExpirationDate() - DeviceClock::Now()).TotalMilliseconds() > 0; }

// The stat setter: clamp, save, announce, pulse, warn, label, message, death.
void Player::SetStat(Stat stat, float value) {
    const bool isHealth = stat == Stat::Health;
    float& slot = isHealth ? health_ : mood_;
    // Copied before slot is overwritten, since slot refers to the field itself; the warning and
    // the message need the old value.
    const float last = slot;
    const float stored = std::clamp(value, 0.0f, 100.0f);
    slot = stored;
    if (isHealth) {
        SaveManager::SavePlayerHealth(stored);
        HealthChanged.Raise();
    } else {
        SaveManager::SavePlayerMood(stored);
        MoodChanged.Raise();
    }
    HeadChanged.Raise();

    platform::RoutineHandle& pulse = isHealth ? healthPulse_ : moodPulse_;
    const Weak<GameObject>& icon = isHealth ? healthIcon : moodIcon;
    if (value <= LowStat) {
        // A stat that stays low keeps its running pulse; starting another would leave two routines
        // scaling one icon.
        if (!pulse.IsRunning()) {
            pulse = StartRoutine(Pulse(icon, deltaSize, pulsatingTime1, pulsatingTimeWait1, pulsatingTime2,
                                       pulsatingTimeWait2));
        }
    } else if (pulse.IsRunning()) {
        StopRoutine(pulse);
        // The pulse may stop halfway through a swell, so the icon is put back to its normal size.
        SetScale(icon, 1);
    }
    // Warns on the way down only: 30 to 20 warns, 20 to 15 does not.
    if (stored < LowStat && last > LowStat) GameOver::ShowWarning(stat);
    labels_.Mark(isHealth ? HealthLabel : MoodLabel);
    if (MessageController* messages = MessageController::Instance()) messages->ShowMessage(stat, last, stored);
    // Comes last, when the final value is already saved and announced. It looks at the stored
    // value alone, so a life loaded with a stat at 0 ends as soon as Start sets it.
    if (stored <= 0) GameOver::Die(isHealth ? DeathType::Health : DeathType::Mood);
}

void Player::ShowLabels(unsigned labels) {
    if ((labels & MoneyLabel) != 0) SetLabel(moneyText, F::GetString(money_));
    if ((labels & HealthLabel) != 0) SetLabel(healthText, StatLabel(health_));
    if ((labels & MoodLabel) != 0) SetLabel(moodText, StatLabel(mood_));
}

// Boosts.

void Player::AddLifePotion(int minutes) {
    // The check follows at once so that the status event goes out now and not at the next Update.
    LifePotionExpirationDate(Extended(lifePotionExpiration_, minutes));
    CheckLifePotion();
}

void Player::AddWorkTime(int minutes) {
    WorkTimeExpirationDate(Extended(workTimeExpiration_, minutes));
    CheckWorkTime();
}

bool Player::CheckLifePotion() {
    return Observe(IsLifePotion(), Instance()->isLifePotion_, LifePotionStatusChanged);
}

bool Player::CheckWorkTime() { return Observe(IsWorkTime(), Instance()->isWorkTime_, WorkTimeStatusChanged); }

void Player::MonthTick() {
    // The rates are negative by default, so adding them lowers the stat: 100 becomes 98 with a
    // rate of -2 and a factor of 1.
    Health(health_ + healthPerMonth * healthPerMonthK);
    Mood(mood_ + moodPerMonth * moodPerMonthK);
}

void Player::TutorCarMoney() {
    // Tops the balance up to 4000; a richer player keeps what they have.
    if (money_ < 4000) Money(4000);
}

void Player::TutorFamilyMoney() {
    if (money_ < 1000) Money(1000);
}

std::string Player::GetHead(bool onlyHappy) {
    return ArtController::GetHead(F::GetYears(DateBirth(), DateCurrent()), Health(), Mood(), onlyHappy);
}

std::string Player::GetHeadBad() {
    // Fixed stats of 1 replace the real ones, so only the age still varies the picture.
    return ArtController::GetHead(F::GetYears(DateBirth(), DateCurrent()), 1, 1, false);
}

std::string Player::TimeSpanToString(TimeSpan span) {
    const std::string d = TwoDigits(span.Days());
    const std::string h = TwoDigits(span.Hours());
    const std::string m = TwoDigits(span.Minutes());
    const std::string s = TwoDigits(span.Seconds());
    // The largest unit picks the form, and seconds are dropped beyond a day: 90 minutes gives
    // "h:01 m:30 s:00".
    if (span.TotalDays() > 1) return "d:" + d + " h:" + h + " m:" + m;
    if (span.TotalHours() > 1) return "h:" + h + " m:" + m + " s:" + s;
    if (span.TotalMinutes() > 1) return "m:" + m + " s:" + s;
    return "s:" + s;
}

// Lifecycle.

void Player::OnEnable() {
    // Comes before the subscriptions, so a month tick works on loaded values and not on the
    // defaults.
    Load();
    KeepWhileEnabled(TimeController::MonthChanged.Connect(this, [this] { MonthTick(); }));
    // A name kept as a key is a text of the language.
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, [this] {
        // A name stored as plain text is the same in every language and needs no reload.
        if (!SaveManager::LoadPlayerNameIsKey()) return;
        LoadName();
        SetLabel(nameText, PlayerName);
    }));
}

void Player::OnDisable() {
    healthPulse_.Stop();
    moodPulse_.Stop();
}

void Player::LoadName() {
    PlayerName = SaveManager::LoadPlayerName();
    if (SaveManager::LoadPlayerNameIsKey()) {
        PlayerName = LocalizationController::GetText(PlayerName, LocalizeType::Names);
    }
    // Checked after the translation, so an empty text found for a key also falls back to the
    // default.
    if (PlayerName.empty()) PlayerName = DefaultName;
}

void Player::Load() {
    LoadName();
    // The dates, maximum age and boost ends go through their setters here, which write the same
    // values back to the save.
    DateBirth(SaveManager::LoadPlayerDateBirth());
    DateCurrent(SaveManager::LoadPlayerDateCurrent());
    MaxAge(SaveManager::LoadPlayerMaxAge());
    LifePotionExpirationDate(SaveManager::LoadPlayerLifePotion());
    WorkTimeExpirationDate(SaveManager::LoadPlayerWorkTime());
    // Assigned directly, because the setters would raise events and could end the life while other
    // components are still being enabled.
    money_ = SaveManager::LoadPlayerMoney();
    health_ = SaveManager::LoadPlayerHealth();
    mood_ = SaveManager::LoadPlayerMood();
}

// The loaded values go through their setters once everything is enabled, so
// labels, pulses and the lose rules apply to them.
void Player::Start() {
    // Holds the three label marks together so that they lead to one redraw.
    ScreenRefresh::Batch batch;
    Money(money_);
    Health(health_);
    Mood(mood_);
    SetLabel(nameText, PlayerName);
}

void Player::Update() {
    CheckLifePotion();
    const bool workTime = CheckWorkTime();
    // Read once, so both countdowns are measured from the same moment.
    const DateTime now = DeviceClock::Now();
    if (workTime) SetLabel(workTimeText, TimeSpanToString(workTimeExpiration_ - now));
    SetShown(workTimeGroup, workTime);
    SetShown(noWorkTimeGroup, !workTime);
    SetShown(workTimeAdGroup, !workTime);
    // CheckLifePotion above has just refreshed this flag, so that call has to stay ahead of this
    // line.
    const bool potion = isLifePotion_;
    SetShown(lifePotionGroup, potion);
    if (potion) SetLabel(lifePotionText, TimeSpanToString(lifePotionExpiration_ - now));
}
