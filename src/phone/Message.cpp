/*
 * Builds phone messages, dated with the player's current date unless one is given, and words them
 * on demand from a text key and a sum of money.
 */
#include "phone/Message.h"

#include <cmath>
#include <utility>

#include "core/Player.h"
#include "core/F.h"
#include "phone/MobileEventResult.h"
#include "shell/LocalizationController.h"

Message::Message(std::string textKey, int who)
    : who(who), textKey(std::move(textKey)), date(Player::DateCurrent()) {}

Message::Message(std::string textKey, float partOfSalary, int who)
    : Message(std::move(textKey), who) {
    if (partOfSalary != 0) {
        money = MobileEventResult::PartOfSalary(partOfSalary);
    }
}

Message::Message(std::string textKey, int who, platform::DateTime date, bool isRead)
    : who(who), isRead(isRead), textKey(std::move(textKey)), date(date) {}

// Looks the text up at each call and replaces only the first "{0}"; without that mark the money is
// not shown.
std::string Message::Text() const {
    static const std::string Slot = "{0}";
    std::string text = LocalizationController::GetText(textKey);
    const std::size_t at = text.find(Slot);
    if (at != std::string::npos) text.replace(at, Slot.size(), F::GetString(money));
    return text;
}
