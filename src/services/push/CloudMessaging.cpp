/*
 * Connects the cloud-messaging service to the push log. Init checks the dependencies and
 * subscribes only if they are available, and GetDeviceTokenAsync passes a token request on without
 * needing Init first.
 */
#include "services/push/CloudMessaging.h"

#include "platform/services/CloudMessagingService.h"
#include "services/push/PushNotifications.h"

using platform::CloudMessagingService;

void CloudMessaging::Init() {
    const std::string status = CloudMessagingService::CheckDependencies();
    // After a failure initialized_ stays false, so a later Init can try again.
    if (status != "Available") {
        PushNotifications::Log("Could not resolve the cloud-messaging dependencies: " + status);
        return;
    }
    Initialize();
}

// Subscribed once for the run: the service lives as long as the program.
void CloudMessaging::Initialize() {
    // A second Init would otherwise add the listeners twice and log every message twice.
    if (initialized_) return;
    initialized_ = true;
    // The null owner ties the listener to no scene object, so no object's end removes it.
    CloudMessagingService::TokenReceived.AddListener<platform::Object>(
        nullptr, [](const std::string&) { PushNotifications::Log("Received a registration token"); });
    CloudMessagingService::MessageReceived.AddListener<platform::Object>(
        nullptr, [](const platform::RemoteMessage& message) {
            PushNotifications::Log("Received a new message from: " + message.from);
            PushNotifications::Log("Message ID: " + message.messageId);
            PushNotifications::Log("Message type: " + message.messageType);
        });
    PushNotifications::Log("Cloud messaging is initialized");
}

void CloudMessaging::GetDeviceTokenAsync(std::function<void(std::optional<std::string>)> answer) {
    // The callback is moved into the request because the answer may come after this method has
    // returned.
    CloudMessagingService::RequestToken([answer = std::move(answer)](std::optional<std::string> token) {
        if (token) PushNotifications::Log("The registration token was retrieved");
        // Called for a failed request too, with an empty optional, so the caller is not left
        // waiting.
        answer(std::move(token));
    });
}
