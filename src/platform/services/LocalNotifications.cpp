/*
 * Creates the notification service on first use and keeps it in a static pointer until Use
 * replaces it or Reset drops it. Choose takes session timers unless recording was asked for or the
 * timers give a reason against it.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/data/DataFile.h"
#include "platform/log/DebugLog.h"
#include "platform/services/ProcessRunner.h"
#include "platform/services/SessionTimerNotifications.h"

namespace platform {

LocalNotificationService& LocalNotifications::Service() {
    if (!service_) service_ = Choose();
    return *service_;
}

std::unique_ptr<LocalNotificationService> LocalNotifications::Choose() {
    const std::string why = recordOnly_ ? "a run without a window" : SessionTimerNotifications::Unavailable();
    if (why.empty()) {
        return std::make_unique<SessionTimerNotifications>(DataFile::PathOf("art/icons").string(),
                                                           &ProcessRunner::Run);
    }
    DebugLog::Info("Reminders are only recorded in this run (" + why + ")");
    return std::make_unique<LocalNotificationService>();
}

void LocalNotifications::Use(std::unique_ptr<LocalNotificationService> service) {
    service_ = std::move(service);
}

// Recording stays on afterwards, so the next Service call builds the recording service until
// RecordOnly(false) is called.
void LocalNotifications::Reset() {
    recordOnly_ = true;
    service_.reset();
}

}  // namespace platform
