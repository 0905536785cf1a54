/*
 * Puts the reminders and this starter on one persistent object, then starts the reminders before
 * cloud messaging.
 */
#include "services/push/Initializer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "services/push/CloudMessaging.h"
#include "services/push/PushNotifications.h"

void Initializer::Ensure() {
    if (PushNotifications::HasInstance()) return;
    platform::GameObject* root = platform::SceneManager::PersistentScene().CreateRoot("Push");
    // Added first, because Initializer::Awake calls Init on PushNotifications::Instance().
    root->AddComponent<PushNotifications>();
    root->AddComponent<Initializer>();
}

void Initializer::Awake() {
    PushNotifications::Instance()->Init();
    CloudMessaging::Init();
}
