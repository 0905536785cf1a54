/*
 * Hands the state dump a function that builds its "notifications" section, so the values are read
 * when the section is built and not when it is registered.
 */
#include "services/push/NotificationsDump.h"

#include "platform/app/StateDump.h"
#include "platform/services/LocalNotifications.h"
#include "services/push/PushNotifications.h"
#include "shell/Settings.h"

using Json = nlohmann::ordered_json;

namespace {

Json Section() {
    const auto& service = platform::LocalNotifications::Service();
    // Made an array explicitly, so that with nothing scheduled the dump shows an empty list and
    // not null.
    Json scheduled = Json::array();
    for (const auto& notification : service.Scheduled()) {
        scheduled.push_back({{"fire_time", notification.fireTime.ToString("yyyy-MM-ddTHH:mm:ss")},
                             {"title", notification.title},
                             {"body", notification.body},
                             {"channel", notification.channelId}});
    }
    // An ordered_json keeps its members in the order written here, not sorted by name.
    return Json{{"service", service.Kind()},
                {"on", Settings::IsNotificationOn()},
                {"roster", PushNotifications::NotificationRoster()},
                {"scheduled", scheduled}};
}

}  // namespace

void NotificationsDump::Register() { platform::StateDump::AddSection("notifications", &Section); }
