#pragma once

#include <memory>

#include "platform/services/LocalNotificationService.h"

namespace platform {

// The local-notification service of this run: the desktop session's timers
// where there is a session, else the recording service, said once in the log.
class LocalNotifications {
public:
    static LocalNotificationService& Service();
    // Headless runs and tests never schedule anything outside the process.
    static void RecordOnly(bool recordOnly) { recordOnly_ = recordOnly; }
    // Replaces the service of this run (tests).
    static void Use(std::unique_ptr<LocalNotificationService> service);
    static void Reset();

private:
    static std::unique_ptr<LocalNotificationService> Choose();

    static inline bool recordOnly_ = false;
    static inline std::unique_ptr<LocalNotificationService> service_;
};

}  // namespace platform
