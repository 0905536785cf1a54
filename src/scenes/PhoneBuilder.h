#pragma once

namespace platform {
class GameObject;
}
class MobileController;

// The phone: its button on the main view, the device that slides in with
// the contacts list and the chats, and the contacts themselves.
class PhoneBuilder {
public:
    static MobileController* Build(platform::GameObject* canvas, platform::GameObject* lifePage);

private:
    static void BuildDevice(platform::GameObject* layer, MobileController& phone);
    static void BuildContactsList(platform::GameObject* screen, MobileController& phone);
    static void BuildChat(platform::GameObject* screen, MobileController& phone);
    static void BuildOpenButton(platform::GameObject* lifePage, MobileController& phone);
    static void BuildUsers(platform::GameObject* layer, MobileController& phone);
};
