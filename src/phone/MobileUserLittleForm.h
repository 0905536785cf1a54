#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class MobileUser;

// A row of the phone's contacts list: avatar, name, the last line, its date
// and an unread badge; a tap opens the chat.
class MobileUserLittleForm : public platform::Component {
public:
    platform::Weak<platform::Image> Ava;
    platform::Weak<platform::Image> Highlight;
    platform::Weak<platform::Text> NameText;
    platform::Weak<platform::Text> PreviewText;
    platform::Weak<platform::Text> DateText;
    platform::Weak<platform::GameObject> BadgeGO;
    platform::Weak<platform::Text> BadgeText;
    platform::Weak<MobileUser> user;

    void Initiate(MobileUser& mobileUser);
    void Check();
    void ClickOpen();
    // The preview as the row shows it.
    static std::string Preview(const MobileUser& mobileUser);
};
