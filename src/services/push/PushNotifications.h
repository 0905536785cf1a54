#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/push/IPushNotificationsImpl.h"

// Reminders while the player is away: scheduled when the window loses focus,
// cancelled when it gains it again. Lives for the whole run.
class PushNotifications : public Singleton<PushNotifications> {
public:
    static inline const std::string LogPrefix = "<b>Push notifications</b>: ";

    // The implementation in use, or null before Init (or without an instance).
    static std::shared_ptr<IPushNotificationsImpl> Impl();
    static void Impl(std::shared_ptr<IPushNotificationsImpl> impl);

    // Makes the desktop implementation and sets it up.
    void Init();
    // From now on a departure schedules one reminder from these texts.
    static void CreateNotificationRoster(std::vector<std::string> roster);
    static const std::vector<std::string>& NotificationRoster() { return _notificationRoster; }
    static void Log(const std::string& message);
    static void ResetClassState() { _notificationRoster.clear(); }

protected:
    void OnEnable() override;

private:
    void OnFocusChanged(bool hasFocus);
    void Impl_OnDeviceTokenRetrieved(const std::string& token);

    std::shared_ptr<IPushNotificationsImpl> _impl;
    platform::Connection tokenHandler_;
    static inline std::vector<std::string> _notificationRoster;
};
