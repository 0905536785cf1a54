#pragma once

#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace platform {

// A group of notifications the player can tell apart (id, name, description,
// importance: 0 none, 2 low, 3 default, 4 high).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

// One notification to show at a local date and time.
struct LocalNotification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    DateTime fireTime;
    bool bigText = false;
};

// The device's local-notification service. This one only keeps the schedule
// in memory (runs without a desktop session: headless, tests, CI); a real
// service shows the notifications too.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    // Cancels every scheduled and shown notification of the game.
    void CancelAll();
    void RegisterChannel(const NotificationChannel& channel);
    // Null when no channel of that id is registered.
    const NotificationChannel* FindChannel(const std::string& id) const;
    // False when the channel is unknown or the notification could not be scheduled.
    bool Send(const LocalNotification& notification);
    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    virtual std::string Kind() const { return "recording"; }

protected:
    // number counts the notifications scheduled since the last CancelAll, from 1.
    virtual bool Deliver(const LocalNotification&, const NotificationChannel&, int /*number*/) { return true; }
    virtual void CancelDelivered() {}

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace platform
