#pragma once

// The dump's "notifications" section: which service keeps the reminders, the
// player's switch, the roster of the promotion and every scheduled reminder
// (fire time, title, body).
class NotificationsDump {
public:
    static void Register();
};
