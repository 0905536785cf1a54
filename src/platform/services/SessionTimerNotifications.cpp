/*
 * Turns each reminder into a systemd-run command line and passes it to the injected runner, whose
 * exit code alone decides success. No record of scheduled timers is kept here: the unit name built
 * from the reminder's number is the only link, and cancelling finds the timers again by that
 * prefix. Unavailable() holds the checks on the session; Deliver() does not repeat them.
 */
#include "platform/services/SessionTimerNotifications.h"

#include <cstdlib>

#include "platform/log/DebugLog.h"
#include "platform/services/ProcessRunner.h"

namespace platform {
namespace {

// The service manager expands $NAME in a command line at run time; $$ is a
// literal dollar. Control characters would break the notification's lines.
std::string Literal(const std::string& text) {
    // For example "$5 off" becomes "$$5 off", which reaches notify-send as "$5 off" again.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '$') {
            // The cast keeps the bytes of UTF-8 letters, negative where char is signed, from
            // counting as control characters.
            out += "$$";
        } else if (static_cast<unsigned char>(c) < ' ' || c == 127) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Urgency(int importance) { return importance <= 2 ? "low" : "normal"; }

// A variable that is set but empty counts as missing.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

SessionTimerNotifications::SessionTimerNotifications(std::string iconDir, Runner runner)
    : iconDir_(std::move(iconDir)), runner_(std::move(runner)) {}

std::string SessionTimerNotifications::UnitName(int number) { return UnitPrefix + std::to_string(number); }

std::vector<std::string> SessionTimerNotifications::ScheduleCommand(const LocalNotification& notification,
                                                                    const NotificationChannel& channel,
                                                                    int number) const {
    // The calendar time carries no zone, so the service manager reads it as local time. --collect
    // unloads the unit even after a failure, which frees its name for reuse, and AccuracySec
    // replaces the default accuracy of one minute.
    std::vector<std::string> command = {
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + UnitName(number),
        "--on-calendar=" + notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss"),
        "--timer-property=AccuracySec=1s",
        "--",
        "notify-send",
        "--app-name=" + Literal(channel.name),
        "--urgency=" + Urgency(channel.importance),
    };
    if (!notification.largeIcon.empty() && !iconDir_.empty()) {
        command.push_back("--icon=" + Literal(iconDir_ + "/" + notification.largeIcon + ".svg"));
    }
    // Ends notify-send's own options, so a title that starts with a dash is still shown as text.
    command.push_back("--");
    command.push_back(Literal(notification.title));
    command.push_back(Literal(notification.body));
    return command;
}

std::vector<std::string> SessionTimerNotifications::CancelCommand() {
    // systemctl matches the pattern itself against the loaded units.
    return {"systemctl", "--user", "--quiet", "stop", UnitPrefix + "*.timer"};
}

std::string SessionTimerNotifications::Unavailable() {
    // The first obstacle found is the one reported; the environment is tested before the search
    // for programs.
    if (HasEnv("CI")) return "a CI run";
    if (!HasEnv("XDG_RUNTIME_DIR")) return "no XDG_RUNTIME_DIR";
    if (!HasEnv("DBUS_SESSION_BUS_ADDRESS")) return "no DBUS_SESSION_BUS_ADDRESS";
    for (const char* program : {"systemd-run", "systemctl", "notify-send"}) {
        if (!ProcessRunner::IsOnPath(program)) return std::string("no ") + program;
    }
    return {};
}

bool SessionTimerNotifications::Deliver(const LocalNotification& notification,
                                        const NotificationChannel& channel, int number) {
    const int code = runner_(ScheduleCommand(notification, channel, number));
    if (code == 0) return true;
    DebugLog::Warning("Cannot schedule the reminder " + UnitName(number) + " (systemd-run exit " +
                      std::to_string(code) + ")");
    return false;
}

void SessionTimerNotifications::CancelDelivered() {
    // No timer left to stop is not a failure.
    runner_(CancelCommand());
}

}  // namespace platform
