/*
 * Carries one contact's events from delivery to outcome. ShowEvent either puts a question in the
 * chat and keeps it as the current event, or applies a direct outcome at once. An answer enters
 * through ChoseVariant and leads to a follow-up question or to Finish, which hands the outcome to
 * ApplyResult. The timed steps are routines that save and refresh the phone between waits.
 * Initiate has to come before LoadFromSave, which lays the stored state over the events by
 * position, and Start's routine then puts an active question back.
 */
#include "phone/MobileUser.h"

#include <algorithm>

#include "core/Player.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "phone/MobileController.h"
#include "phone/MobileUserSave.h"
#include "platform/log/DebugLog.h"
#include "platform/random/Random.h"
#include "shell/LocalizationController.h"
#include "story/StoryKeeper.h"

using platform::DateTime;
using platform::Routine;
using platform::WaitForSeconds;

namespace {

// The pause after the player's own line, before the contact goes on.
constexpr double ReplySeconds = 1;
constexpr double EndSeconds = 0.5;
constexpr double ServiceLineSeconds = 0.2;
// The restored question is put again once the scene has settled.
constexpr double RestoreSeconds = 0.5;
constexpr int Percent = 100;

// A contact's routines may run while no phone controller exists; the chat and the save then change
// without a refresh.
void Refresh(MobileUser& user) {
    if (MobileController::HasInstance()) MobileController::Instance()->UpdateUser(user);
}

}  // namespace

// The order of the events matters beyond display: Save and LoadFromSave match their states by
// index.
void MobileUser::Initiate(const PhoneData::Contact& contact) {
    saveKey = contact.saveKey;
    nameKey = contact.nameKey;
    Ava = contact.ava;
    MobileEvents.clear();
    // currentMobileEvent and running routines point into this vector, so it must not grow or be
    // rebuilt while a question is open.
    MobileEvents.reserve(contact.events.size());
    for (const PhoneData::Event& data : contact.events) {
        MobileEvent& event = MobileEvents.emplace_back();
        event.name = data.name;
        event.user = this;
        event.mobileEventChoise = data.choise;
        event.mobileEventResult = data.result;
        event.isAvailable = data.isAvailable;
        event.IsPositive = data.IsPositive;
        event.dayToChoise = data.dayToChoise;
        event.cooldown = data.cooldown;
    }
}

void MobileUser::Start() { StartRoutine(RestoreC()); }

Routine MobileUser::RestoreC() {
    co_await WaitForSeconds{RestoreSeconds};
    for (MobileEvent& event : MobileEvents) {
        if (event.isActive) {
            // Only the first active event is put back, since there is one currentMobileEvent. The
            // loaded part is passed on unchanged.
            ShowEvent(event, fromPart, true);
            break;
        }
    }
}

void MobileUser::AddLine(Message message) {
    Story.push_back(std::move(message));
    // A whole life of messages would make every save rewrite a long text on
    // the frame path: the oldest lines go, as on a real phone.
    if (Story.size() > KeptLines) {
        // Usually one line goes. A stored chat of 75 lines keeps them all until the next one
        // arrives, then loses 16.
        Story.erase(Story.begin(), Story.begin() + static_cast<std::ptrdiff_t>(Story.size() - KeptLines));
    }
}

void MobileUser::Announce() {
    MessageController* messages = MessageController::Instance();
    // The notice is dropped, not queued, when the message controller is missing or already active.
    if (messages == nullptr || messages->isActive()) return;
    messages->ShowMessage(LocalizationController::GetText("MobileMessage"), false);
}

void MobileUser::ShowEvent(MobileEvent& event, int part, bool fromSave) {
    // An event that has happened is finished for this life, so showing it again does nothing.
    if (event.wasHappened) return;
    fromPart = part;
    if (event.mobileEventChoise) {
        if (!fromSave) Announce();
        currentMobileEvent = &event;
        event.isActive = true;
        // Part 0 starts the question from its beginning. With another part the answers, the chat
        // and the start date stay as they are, and the event just becomes current.
        if (fromPart == 0) {
            event.answer1 = MobileEvent::NoAnswer;
            event.answer2 = MobileEvent::NoAnswer;
            // The question's line is already in a restored chat; adding it again would show it
            // twice and move its deadline.
            if (fromSave) {
                RestoreAnswer(event);
            } else {
                AddLine(Message(event.mobileEventChoise->messageKey,
                                event.mobileEventChoise->partOfSalary, Message::FromContact));
                event.dateStart = Player::DateCurrent();
            }
        }
        Save();
        Refresh(*this);
    } else if (event.mobileEventResult) {
        Announce();
        event.lastEventDate = Player::DateCurrent();
        event.wasHappened = true;
        // Saves the contact with the event's new state once applied.
        ApplyResult(*event.mobileEventResult, true);
    } else {
        // An event with neither question nor outcome is retired. wasHappened is the flag that
        // reaches the save, so it stays retired after a restart.
        event.isActive = false;
        event.wasHappened = true;
        event.isAvailable = false;
        Save();
        platform::DebugLog::Error("Something wrong with Mobile Event " + event.name +
                                  ", it was deactivated!");
    }
}

// The stored chat keeps no answers nor start date: both are read back from
// the chat itself, so a restart keeps the question's deadline and a
// follow-up that was already asked.
void MobileUser::RestoreAnswer(MobileEvent& event) {
    const MobileEventChoise& question = *event.mobileEventChoise;
    // Stands when the question's line is no longer in the chat, for example because newer lines
    // pushed it out; the deadline then counts from today.
    event.dateStart = Player::DateCurrent();
    // Goes from newest to oldest and stops at the question, so an earlier asking of the same
    // question is not read. In a chat of question, reply, follow-up b, the follow-up sets answer1
    // to 2 and the question then gives the start date.
    for (auto line = Story.rbegin(); line != Story.rend(); ++line) {
        if (line->who != Message::FromContact) continue;
        for (int variant : {1, 2}) {
            const MobileEventChoise* followUp = question.FollowUp(variant);
            if (followUp != nullptr && line->textKey == followUp->messageKey &&
                event.answer1 == MobileEvent::NoAnswer) {
                event.answer1 = variant;
            }
        }
        if (line->textKey == question.messageKey) {
            event.dateStart = line->date;
            return;
        }
    }
}

// Returns the first expired question in data order. Finish clears isActive, so a settled question
// is not found again.
MobileEvent* MobileUser::ExpiredEvent(DateTime now) {
    for (MobileEvent& event : MobileEvents) {
        if (event.isActive && event.Deadline() <= now) return &event;
    }
    return nullptr;
}

void MobileUser::ChoseVariant(int variant) {
    // isWaitingAnswer blocks a second press while the first answer is still being played out.
    if (currentMobileEvent == nullptr || isWaitingAnswer) return;
    StartRoutine(ChoseVariantC(variant));
}

Routine MobileUser::ChoseVariantC(int variant) {
    MobileEvent* event = currentMobileEvent;
    const MobileEventChoise& question = *event->mobileEventChoise;
    std::string reply;
    const MobileEventResult* ending = nullptr;
    const MobileEventChoise* followUp = nullptr;
    // An earlier answer that led to no follow-up leaves nothing to ask again.
    if (event->answer1 >= 1 && question.FollowUp(event->answer1) == nullptr) {
        event->answer1 = MobileEvent::NoAnswer;
    }
    // The first answer goes to the opening question, the second to its follow-up. An ignored
    // question comes in as 3: it has no follow-up and no reply line, so it goes straight to the
    // ignored outcome.
    if (event->answer1 < 1) {
        event->answer1 = variant;
        reply = question.ReplyKey(variant);
        followUp = question.FollowUp(variant);
        if (followUp == nullptr) ending = question.Result(variant);
    } else {
        // Not null: an answer1 without a follow-up was reset above and took the other branch.
        const MobileEventChoise* asked = question.FollowUp(event->answer1);
        event->answer2 = variant;
        reply = asked->ReplyKey(variant);
        ending = asked->Result(variant);
    }
    // Set before the first wait, so that the refresh below already finds the buttons hidden.
    isWaitingAnswer = true;
    if (!reply.empty()) {
        AddLine(Message(reply, Message::FromPlayer));
        Save();
        Refresh(*this);
        co_await WaitForSeconds{ReplySeconds};
    }
    // The event stays active and current, and answer1 records which follow-up is open. dateStart
    // is not touched, so the follow-up shares the first question's deadline.
    if (followUp != nullptr) {
        AddLine(Message(followUp->messageKey, followUp->partOfSalary, Message::FromContact));
        isWaitingAnswer = false;
        Save();
        Refresh(*this);
        co_return;
    }
    co_await WaitForSeconds{EndSeconds};
    isWaitingAnswer = false;
    Finish(*event, ending);
}

void MobileUser::Finish(MobileEvent& finished, const MobileEventResult* result) {
    MobileEvent* event = &finished;
    // The event's state is settled before the outcome starts, so the save at the end of
    // ApplyResultC holds both together.
    event->isActive = false;
    event->wasHappened = true;
    event->lastEventDate = Player::DateCurrent();
    currentMobileEvent = nullptr;
    if (result != nullptr) {
        ApplyResult(*result, true);
    } else {
        // An answer without an outcome starts no routine, so the finished event has to be saved
        // here.
        Save();
    }
    Refresh(*this);
}

void MobileUser::ApplyResult(const MobileEventResult& result, bool canOther) {
    const MobileEventResult* chosen = &result;
    // With a chance of 30, draws from 0 to 29 take the other outcome. The swap goes one step only:
    // the other outcome's own alternative is not looked at.
    if (canOther && result.otherResult &&
        platform::Random::Range(0, Percent) < result.chanceOtherResult) {
        chosen = result.otherResult.get();
    }
    StartRoutine(ApplyResultC(chosen));
}

// The pointer is used after a wait, so the outcome must outlive the routine; the event's shared
// data owns it.
Routine MobileUser::ApplyResultC(const MobileEventResult* result) {
    // Saved once the outcome has been applied: a kill before that leaves the
    // event and the life as they were, and the event may come again.
    if (!result->messageKey.empty()) AddLine(Message(result->messageKey, Message::FromContact));
    Refresh(*this);
    co_await WaitForSeconds{ServiceLineSeconds};
    Message line(result->serviceKey, Message::FromService);
    line.health = result->changeHealth;
    line.mood = result->changeMood;
    // The current values are read after the wait, so changes made in the meantime are kept. A
    // negative change lowers them.
    Player::Health(Player::Health() + static_cast<float>(result->changeHealth));
    Player::Mood(Player::Mood() + static_cast<float>(result->changeMood));
    // Worked out once, so that the sum shown in the line is the sum added to the player's money.
    line.money = result->GetMoney();
    Player::Money(Player::Money() + line.money);
    AddLine(std::move(line));
    Save();
    // An outcome of type None leaves no mark on the life's story.
    if (result->MobileEventType != MobileEventType::None) {
        SaveManager::SaveEvent(result->MobileEventType, true);
        StoryKeeper::Note(LifeStory::Mark::Phone, static_cast<int>(result->MobileEventType),
                          "StoryPhone" + MobileEventTypeName(result->MobileEventType));
    }
    Refresh(*this);
}

// Points into Story, so it holds only until the chat next changes.
const Message* MobileUser::GetLastMessage() const {
    return Story.empty() ? nullptr : &Story.back();
}

int MobileUser::GetUnreadMessagesCount() const {
    return static_cast<int>(std::count_if(Story.begin(), Story.end(), [](const Message& m) {
        return !m.isRead && !m.IsService();
    }));
}

// Marks service lines too, and saves only if something was unread, so opening a chat already read
// writes nothing.
void MobileUser::ReadAllMessage() {
    bool changed = false;
    for (Message& line : Story) {
        changed = changed || !line.isRead;
        line.isRead = true;
    }
    if (changed) Save();
}

bool MobileUser::HasActiveEvent() const {
    return std::any_of(MobileEvents.begin(), MobileEvents.end(),
                       [](const MobileEvent& e) { return e.isActive; });
}

void MobileUser::Save() {
    MobileUserSave save;
    save.Story = Story;
    save.fromPart = fromPart;
    // The three lists run parallel to MobileEvents, one entry per event in the same order.
    for (const MobileEvent& event : MobileEvents) {
        save.lastEventDates.push_back(event.lastEventDate);
        save.isEventActive.push_back(event.isActive);
        save.wasEventHappeneds.push_back(event.wasHappened);
    }
    SaveManager::SaveMobileUser(saveKey, save.ToJson());
}

void MobileUser::LoadFromSave() {
    const std::string text = SaveManager::LoadMobileUser(saveKey, "");
    // Nothing stored yet: the contact keeps what Initiate gave it.
    if (text.empty()) return;
    std::string problem;
    std::optional<MobileUserSave> save = MobileUserSave::Parse(text, problem);
    if (!save) {
        // Only this contact starts over; the text stays for a look later.
        SaveManager::SaveMobileUser(DamagedKey(), text);
        // The copy above has to come first, because this Save overwrites the text under the
        // contact's own key.
        Story.clear();
        Save();
        platform::DebugLog::Warning("Phone: the stored chat of " + saveKey + " could not be read (" +
                                    problem + "); it starts over, the text is kept under \"Mobile user " +
                                    DamagedKey() + "\"");
        return;
    }
    fromPart = save->fromPart;
    Story = std::move(save->Story);
    // Events beyond the end of a stored list keep their initial state, so a save with fewer events
    // still loads. Since the match is by index, new events belong at the end of the contact's
    // data; one put in the middle would take over its neighbour's state.
    for (std::size_t i = 0; i < MobileEvents.size(); ++i) {
        MobileEvent& event = MobileEvents[i];
        if (i < save->wasEventHappeneds.size()) event.wasHappened = save->wasEventHappeneds[i];
        // Only a question can be waiting.
        if (i < save->isEventActive.size()) event.isActive = save->isEventActive[i] && event.IsChoice();
        if (i < save->lastEventDates.size()) event.lastEventDate = save->lastEventDates[i];
    }
}
