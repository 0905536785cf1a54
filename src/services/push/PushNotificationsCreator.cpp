/*
 * Chooses the reminders of a departure and records the longest session. Both Create methods go
 * through Depart, which saves the session first; ClearNotification cancels on return and decides
 * whether the old session goes on. The state is static, and the record and the roster position are
 * also kept in Prefs. StartSession and LoadData belong before the first departure, because
 * WriteData measures from the one and compares with the other.
 */
#include "services/push/PushNotificationsCreator.h"

#include <cmath>

#include "platform/prefs/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "services/push/PushNotifications.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

using platform::DateTime;
using platform::DeviceClock;
using platform::Prefs;

namespace {

std::string Stamp(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

}  // namespace

bool PushNotificationsCreator::LoadData() {
    // -1 marks a missing record. It cannot be mistaken for a real value, which is a minute of the
    // day from 0 to 1440.
    _spawnTime = Prefs::GetInt(PrefsSpawnTime, -1);
    _sessionTime = Prefs::GetFloat(PrefsSessionTime, -1);
    return _spawnTime != -1;
}

void PushNotificationsCreator::StartSession() { _timeSessionStart = DeviceClock::Now(); }

bool PushNotificationsCreator::Depart(const std::shared_ptr<IPushNotificationsImpl>& impl) {
    _notificationImpl = impl;
    // Written before the switch is read, so sessions are recorded with reminders off too.
    WriteData();
    return Settings::IsNotificationOn();
}

void PushNotificationsCreator::CreateNotification(const std::shared_ptr<IPushNotificationsImpl>& impl) {
    if (!Depart(impl)) return;
    const std::string body = LocalizationController::GetText(ReminderBodyKey);
    for (const Reminder& reminder : Reminders) {
        impl->Create(LocalizationController::GetText(reminder.titleKey), body, reminder.delay);
    }
}

void PushNotificationsCreator::CreateDailyNotificationFromRoster(const std::shared_ptr<IPushNotificationsImpl>& impl,
                                                                 const std::vector<std::string>& roster) {
    if (!Depart(impl) || roster.empty()) return;
    const int size = static_cast<int>(roster.size());
    // A stored index out of range (or negative) still lands inside the roster.
    const long long next = static_cast<long long>(Prefs::GetInt(PrefsDailyNotificationIndex, 0)) + 1;
    // With three texts a stored 2 gives next 3 and index 0; a stored -5 gives next -4, remainder
    // -1 and index 2. The sum is made in long long, so the largest int does not overflow.
    const int index = static_cast<int>(((next % size) + size) % size);
    impl->Create(RosterTitle, roster[index], RosterDelay);
    Prefs::SetInt(PrefsDailyNotificationIndex, index);
}

void PushNotificationsCreator::ClearNotification() {
    // The weak pointer is empty before the first departure and after the implementation is
    // destroyed; then there is nothing to cancel.
    if (auto impl = _notificationImpl.lock()) impl->Clear();
    const DateTime now = DeviceClock::Now();
    // A short absence belongs to the same session: back after 20 seconds the start stays, after 31
    // a new session begins.
    if ((now - _timeSessionEnd).TotalSeconds() > EndSessionTime) _timeSessionStart = now;
    PushNotifications::Log("Cleared (" + Stamp(_timeSessionStart) + ")");
}

void PushNotificationsCreator::WriteData() {
    _timeSessionEnd = DeviceClock::Now();
    PushNotifications::Log("Time updated (" + Stamp(_timeSessionEnd) + ")");
    const double length = std::abs((_timeSessionEnd - _timeSessionStart).TotalSeconds());
    // Only a longer session replaces the record. Against the initial -1 even one of zero length
    // does.
    if (length > _sessionTime) {
        _sessionTime = static_cast<float>(length);
        // The session's start as minutes since midnight: 08:30:30 is 30'630 seconds, or 510.5
        // minutes, and is stored as 510.
        const double minutes = _timeSessionStart.TimeOfDay().TotalSeconds() / 60;
        _spawnTime = static_cast<int>(std::nearbyint(minutes));  // halves to the even neighbour
    }
    Prefs::SetInt(PrefsSpawnTime, _spawnTime);
    Prefs::SetFloat(PrefsSessionTime, _sessionTime);
}

void PushNotificationsCreator::Reset() {
    _timeSessionStart = DateTime();
    _timeSessionEnd = DateTime();
    _spawnTime = -1;
    _sessionTime = -1;
    _notificationImpl.reset();
}
