/*
 * Sends reminders through the shared local-notification service and fetches the cloud-messaging
 * token. Init clears what the service holds, settles _mainChannel and then starts the token
 * request, whose reply fills _deviceToken and raises the event. Create puts _mainChannel.id on its
 * reminders, so Init has to run before it.
 */
#include "services/push/DesktopPushNotificationsImpl.h"

#include <memory>

#include "platform/services/LocalNotifications.h"
#include "platform/time/DeviceClock.h"
#include "services/push/CloudMessaging.h"
#include "services/push/PushNotificationConfig.h"
#include "services/push/PushNotifications.h"

using platform::LocalNotifications;

platform::Connection DesktopPushNotificationsImpl::OnDeviceTokenRetrieved(
    const platform::Object* owner, std::function<void(std::string)> handler) {
    return _onDeviceTokenRetrieved.Connect(owner, std::move(handler));
}

platform::NotificationChannel DesktopPushNotificationsImpl::ConfiguredChannel() {
    return {PushNotificationConfig::ChannelId(), PushNotificationConfig::ChannelName(),
            PushNotificationConfig::ChannelDescription(),
            static_cast<int>(PushNotificationConfig::ChannelImportance())};
}

void DesktopPushNotificationsImpl::Init(bool isLoad) {
    auto& service = LocalNotifications::Service();
    service.CancelAll();
    const platform::NotificationChannel* known =
        isLoad ? service.FindChannel(PushNotificationConfig::ChannelId()) : nullptr;
    if (known != nullptr) {
        // A copy, so that _mainChannel does not depend on how long the service keeps its own
        // channel object.
        _mainChannel = *known;
    } else {
        // Also when a loaded channel is missing: a desktop keeps no channels
        // between runs, and without one no reminder could be sent.
        _mainChannel = ConfiguredChannel();
        service.RegisterChannel(_mainChannel);
    }
    // The handler may outlive this request only as long as this object does.
    std::weak_ptr<bool> alive = alive_;
    CloudMessaging::GetDeviceTokenAsync([this, alive](std::optional<std::string> token) {
        // Tested before any member is touched, because this may be gone when the reply comes. A
        // reply without a token leaves _deviceToken as it was and raises nothing.
        if (!token || alive.expired()) return;
        // Stored before the event is raised, so that a handler calling DeviceToken() already sees
        // the new value.
        _deviceToken = *token;
        _onDeviceTokenRetrieved.Raise(*token);
    });
}

void DesktopPushNotificationsImpl::Create(const std::string& /*title*/, const std::string& body, int time) {
    platform::LocalNotification notification;
    notification.title = PushNotificationConfig::GameTitle();
    notification.body = body;
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    // The delay counts from this moment on the device clock: 28'800 gives a reminder eight hours
    // from now.
    notification.fireTime = platform::DeviceClock::Now().AddSeconds(time);
    notification.bigText = true;
    notification.channelId = _mainChannel.id;
    // A refused reminder is only logged; the caller gets no result and goes on with its next one.
    if (!LocalNotifications::Service().Send(notification)) {
        PushNotifications::Log("Could not schedule a reminder");
    }
}

void DesktopPushNotificationsImpl::Clear() { LocalNotifications::Service().CancelAll(); }
