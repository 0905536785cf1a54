#pragma once

#include <string>
#include <vector>

#include "phone/Message.h"
#include "phone/MobileEvent.h"
#include "phone/PhoneData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

// One contact of the phone: its events, its chat and the question it is
// waiting on. It saves itself after every change of its chat.
class MobileUser : public platform::Component {
public:
    // The chat keeps its latest lines only; a stored chat may hold more.
    static constexpr std::size_t KeptLines = 60;

    // Suffix of its save key.
    std::string saveKey;
    std::string nameKey;
    // Picture of its avatar, below data/art.
    std::string Ava;
    int fromPart = 0;
    std::vector<MobileEvent> MobileEvents;
    // Oldest first.
    std::vector<Message> Story;
    MobileEvent* currentMobileEvent = nullptr;
    // The answer buttons hide while the player's reply is being shown.
    bool isWaitingAnswer = false;

    // Takes the contact and its events from the data, in their order.
    void Initiate(const PhoneData::Contact& contact);

    void ShowEvent(MobileEvent& mobileEvent, int fromPart, bool fromSave);
    // 1 or 2 from the buttons, 3 when the question expired.
    void ChoseVariant(int variant);
    void ApplyResult(const MobileEventResult& result, bool canOther);

    const Message* GetLastMessage() const;
    int GetUnreadMessagesCount() const;
    void ReadAllMessage();
    bool HasActiveEvent() const;
    // The event awaiting an answer with its deadline passed, if any.
    MobileEvent* ExpiredEvent(platform::DateTime now);

    void Save();
    void LoadFromSave();
    // The text kept when a stored chat could not be read.
    std::string DamagedKey() const { return saveKey + " damaged"; }

protected:
    void Start() override;

private:
    void AddLine(Message message);
    void Announce();
    void RestoreAnswer(MobileEvent& mobileEvent);
    platform::Routine ChoseVariantC(int variant);
    void Finish(MobileEvent& mobileEvent, const MobileEventResult* result);
    platform::Routine ApplyResultC(const MobileEventResult* result);
    platform::Routine RestoreC();
};
