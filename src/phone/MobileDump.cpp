/*
 * Adds the phone and the player's bubbles to the platform's state dump as two JSON sections.
 * PhoneSection reads the phone controller and hands each contact that has a chat to Contact, which
 * calls Pending for the open question and Line for the latest messages. PhrasesSection asks the
 * bubble controllers what they show at that moment. Both are registered as functions that look for
 * their controllers when called, so registering needs no game screen.
 */
#include "phone/MobileDump.h"

#include <algorithm>

#include "phone/MobileController.h"
#include "phone/PhrazeController.h"
#include "phone/PlayerSpeechController.h"
#include "phone/ThinkChange.h"
#include "platform/app/StateDump.h"
#include "shell/LocalizationController.h"

using Json = nlohmann::ordered_json;

namespace {

// Enough of a chat to see what just happened.
constexpr std::size_t LastLines = 4;

// A code that is neither the player's nor the contact's reads as "service".
const char* Who(int who) {
    if (who == Message::FromPlayer) return "player";
    if (who == Message::FromContact) return "contact";
    return "service";
}

Json Line(const Message& line) {
    Json out{{"who", Who(line.who)}, {"key", line.textKey}, {"text", line.Text()}, {"read", line.isRead}};
    // The three changes are written for a service line even when they are 0; other lines leave the
    // keys out.
    if (line.IsService()) {
        out["money"] = line.money;
        out["health"] = line.health;
        out["mood"] = line.mood;
    }
    return out;
}

// Null means that no question is open. MobileUser makes an event current only when it has a
// question, so PendingQuestion returns a real one here.
Json Pending(const MobileUser& user) {
    const MobileEvent* event = user.currentMobileEvent;
    if (event == nullptr) return nullptr;
    const MobileEventChoise* question = event->PendingQuestion();
    // The question goes through a temporary contact Message so that its salary part is handled as
    // in the chat line itself.
    return Json{{"event", event->name},
                {"question", Message(question->messageKey, question->partOfSalary, Message::FromContact).Text()},
                {"answers", Json::array({LocalizationController::GetText(question->aNameKey),
                                         LocalizationController::GetText(question->bNameKey)})},
                {"follow_up", event->answer1 >= 1},
                {"waiting", user.isWaitingAnswer},
                {"expires", event->Deadline().ToString("dd.MM.yyyy")}};
}

Json Contact(const MobileUser& user) {
    Json last = Json::array();
    const auto& story = user.Story;
    for (std::size_t i = story.size() > LastLines ? story.size() - LastLines : 0; i < story.size(); ++i) {
        last.push_back(Line(story[i]));
    }
    return Json{{"key", user.saveKey},
                {"name", LocalizationController::GetText(user.nameKey)},
                {"lines", story.size()},
                {"unread", user.GetUnreadMessagesCount()},
                {"pending", Pending(user)},
                {"last", std::move(last)}};
}

Json PhoneSection() {
    if (!MobileController::HasInstance()) return nullptr;
    const MobileController& phone = *MobileController::Instance();
    Json contacts = Json::array();
    for (const auto& weak : phone.Users) {
        // A contact whose object is gone or whose chat is still empty is left out, so this list
        // can be shorter than Users.
        if (const MobileUser* user = weak.Get(); user != nullptr && !user->Story.empty()) {
            contacts.push_back(Contact(*user));
        }
    }
    return Json{{"allowed", phone.IsMobileAvailable()},
                {"cracked", phone.IsCracked()},
                {"open", phone.isActive()},
                {"chat", phone.currentUser != nullptr ? Json(phone.currentUser->saveKey) : Json(nullptr)},
                {"unread", phone.UnreadCount()},
                {"next_event", phone.NextEventDate.ToString("dd.MM.yyyy")},
                {"events_so_far", phone.NextEventFastNumber},
                {"contacts", std::move(contacts)}};
}

Json PhrasesSection() {
    Json out = Json::object();
    // A missing key means that the controller does not exist, while null means that it exists and
    // shows nothing.
    if (PhrazeController* bubble = PhrazeController::Instance()) {
        out["bubble"] = bubble->IsShown() ? Json{{"text", bubble->ShownText()}, {"warning", bubble->IsWarning()}}
                                          : Json(nullptr);
    }
    if (PlayerSpeechController* speech = PlayerSpeechController::Instance()) {
        out["speech"] = speech->IsShown() ? Json(speech->ShownText()) : Json(nullptr);
    }
    if (ThinkChange* think = ThinkChange::Instance()) out["thinking"] = think->ShownText();
    return out;
}

}  // namespace

void MobileDump::Register() {
    platform::StateDump::AddSection("phone", &PhoneSection);
    platform::StateDump::AddSection("phrases", &PhrasesSection);
}
