#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class Message;
class MobileUser;

// One bubble of a chat: the contact's, the player's (each with its avatar
// and date) or a service block listing what an outcome changed.
class MessageForm : public platform::Component {
public:
    struct Side {
        platform::Weak<platform::GameObject> block;
        platform::Weak<platform::Image> ava;
        platform::Weak<platform::Image> say;
        platform::Weak<platform::Text> text;
        platform::Weak<platform::Text> date;
    };
    struct Change {
        platform::Weak<platform::GameObject> row;
        platform::Weak<platform::Text> value;
    };
    Side contact;
    Side player;
    platform::Weak<platform::GameObject> ServiceGO;
    platform::Weak<platform::Text> ServiceText;
    Change money;
    Change health;
    Change mood;
    platform::Weak<MobileUser> UserPlayer;

    // Fixed width of a bubble whose text is longer than 25 characters.
    float w = 600;
    float padding = 28;
    float dateHeight = 34;
    float minSayWidth = 150;
    float serviceWidth = 370;
    float serviceWideWidth = 560;
    float changeHeight = 56;

    void Initiate(const Message& line, const MobileUser& user);
    // The bubble's height as laid out by Initiate.
    float Height() const { return height_; }

private:
    void InitiateSide(Side& side, const Message& line, const MobileUser& user, bool isPlayer);
    void InitiateService(const Message& line);
    float PlaceChange(Change& change, long long value, bool isMoney, float top);

    float height_ = 0;
};
