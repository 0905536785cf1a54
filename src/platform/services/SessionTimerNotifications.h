#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/LocalNotificationService.h"

namespace platform {

// Notifications of a desktop session: each one is a transient timer of the
// user's service manager (systemd-run --user) that runs notify-send when it
// elapses, so it fires even after the game has quit. The timers carry one
// name prefix, so cancelling stops them all by name, those of earlier runs too.
class SessionTimerNotifications : public LocalNotificationService {
public:
    using Runner = std::function<int(const std::vector<std::string>&)>;
    static inline const std::string UnitPrefix = "coinspire-reminder-";

    // iconDir holds the icons named by a notification, as <name>.svg.
    SessionTimerNotifications(std::string iconDir, Runner runner);

    std::string Kind() const override { return "session timers"; }

    static std::string UnitName(int number);
    std::vector<std::string> ScheduleCommand(const LocalNotification& notification,
                                             const NotificationChannel& channel, int number) const;
    static std::vector<std::string> CancelCommand();
    // Empty when this session can run such timers, else why not.
    static std::string Unavailable();

protected:
    bool Deliver(const LocalNotification& notification, const NotificationChannel& channel,
                 int number) override;
    void CancelDelivered() override;

private:
    std::string iconDir_;
    Runner runner_;
};

}  // namespace platform
