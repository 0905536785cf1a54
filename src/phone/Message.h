#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"

// One line of a phone chat: said by the player, by the contact, or a
// service line listing what an outcome changed.
class Message {
public:
    static constexpr int FromPlayer = 0;
    static constexpr int FromContact = 1;
    static constexpr int FromService = -1;

    int who = FromContact;
    bool isRead = false;
    // May hold "{0}", replaced by the money amount when shown.
    std::string textKey;
    platform::DateTime date;
    std::int64_t money = 0;
    int health = 0;
    int mood = 0;

    Message() = default;
    // Dated with the in-game date.
    Message(std::string textKey, int who);
    // Also shows that part of the salary sum, when it is not 0.
    Message(std::string textKey, float partOfSalary, int who);
    Message(std::string textKey, int who, platform::DateTime date, bool isRead);

    bool IsService() const { return who == FromService; }
    // The localized text with the money amount put in.
    std::string Text() const;
};
