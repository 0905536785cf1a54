#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"
#include "services/push/IPushNotificationsImpl.h"

// What a departure schedules, and the bookkeeping of the player's sessions.
class PushNotificationsCreator {
public:
    static constexpr int EndSessionTime = 30;
    static inline const std::string PrefsSpawnTime = "spawnTime";
    static inline const std::string PrefsSessionTime = "sessionTime";
    static inline const std::string PrefsDailyNotificationIndex = "DailyNotificationIndex";
    static constexpr int RosterDelay = 86'400;
    static inline const std::string RosterTitle = "Coinspire";

    // One reminder of the fixed schedule: its delay and text keys.
    struct Reminder {
        int delay;
        const char* titleKey;
    };
    static inline const std::string ReminderBodyKey = "NotificationReminderBody";
    static constexpr Reminder Reminders[] = {
        {28'800, "NotificationReminderTitle1"},
        {86'400, "NotificationReminderTitle2"},
        {172'800, "NotificationReminderTitle3"},
    };

    // Reads the stored session record; true when one exists.
    static bool LoadData();
    static void CreateNotification(const std::shared_ptr<IPushNotificationsImpl>& impl);
    static void CreateDailyNotificationFromRoster(const std::shared_ptr<IPushNotificationsImpl>& impl,
                                                  const std::vector<std::string>& roster);
    static void ClearNotification();
    static void WriteData();
    // The program's start is the first session's start.
    static void StartSession();

    static platform::DateTime TimeSessionStart() { return _timeSessionStart; }
    static platform::DateTime TimeSessionEnd() { return _timeSessionEnd; }
    static void Reset();

private:
    // Remembers the implementation and records the session; false when the player switched reminders off.
    static bool Depart(const std::shared_ptr<IPushNotificationsImpl>& impl);

    static inline platform::DateTime _timeSessionStart;
    static inline platform::DateTime _timeSessionEnd;
    static inline int _spawnTime = -1;
    static inline float _sessionTime = -1;
    static inline std::weak_ptr<IPushNotificationsImpl> _notificationImpl;
};
