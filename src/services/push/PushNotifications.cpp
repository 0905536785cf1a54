/*
 * Connects focus changes and the device token with the implementation made in Init and with
 * PushNotificationsCreator. OnEnable subscribes to the focus event, but OnFocusChanged does
 * nothing while _impl is null. The roster is class-wide, so it can be set without an instance.
 */
#include "services/push/PushNotifications.h"

#include "analytics/AdjustLogger.h"
#include "platform/app/AppFocus.h"
#include "platform/log/DebugLog.h"
#include "services/push/DesktopPushNotificationsImpl.h"
#include "services/push/PushNotificationsCreator.h"

std::shared_ptr<IPushNotificationsImpl> PushNotifications::Impl() {
    return HasInstance() ? Instance()->_impl : nullptr;
}

void PushNotifications::Impl(std::shared_ptr<IPushNotificationsImpl> impl) { Instance()->_impl = std::move(impl); }

void PushNotifications::Init() {
    _impl = std::make_shared<DesktopPushNotificationsImpl>();
    // Connected before _impl->Init asks for the token, so that even an immediate reply finds the
    // handler.
    tokenHandler_ = _impl->OnDeviceTokenRetrieved(
        this, [this](const std::string& token) { Impl_OnDeviceTokenRetrieved(token); });
    PushNotificationsCreator::StartSession();
    // LoadData tells whether an earlier run left a session record, and that answer serves as
    // isLoad.
    _impl->Init(PushNotificationsCreator::LoadData());
}

void PushNotifications::Impl_OnDeviceTokenRetrieved(const std::string& token) {
    // The first token ends the connection, so later ones do not reach AdjustLogger through this
    // handler.
    tokenHandler_.Disconnect();
    AdjustLogger::SetDeviceToken(token);
}

void PushNotifications::CreateNotificationRoster(std::vector<std::string> roster) {
    _notificationRoster = std::move(roster);
}

void PushNotifications::Log(const std::string& message) { platform::DebugLog::Info(LogPrefix + message); }

void PushNotifications::OnEnable() {
    KeepWhileEnabled(platform::AppFocus::Changed.Connect(this, [this](bool has) { OnFocusChanged(has); }));
}

void PushNotifications::OnFocusChanged(bool hasFocus) {
    if (!_impl) return;
    if (hasFocus) {
        PushNotificationsCreator::ClearNotification();
    } else if (_notificationRoster.empty()) {
        PushNotificationsCreator::CreateNotification(_impl);
    } else {
        // With a roster, one text a day ahead takes the place of the three fixed reminders.
        PushNotificationsCreator::CreateDailyNotificationFromRoster(_impl, _notificationRoster);
    }
}
