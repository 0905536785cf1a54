#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "phone/MobileUser.h"
#include "phone/PhoneData.h"
#include "platform/routine/Routine.h"
#include "platform/time/DateTime.h"

namespace platform {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace platform
class MessageForm;
class MobileUserLittleForm;
class Work;

// The in-game phone: a messenger whose contacts write on day changes, with
// direct events that change the life at once and questions that wait for
// an answer. It opens once the player has reached its work level.
class MobileController : public Singleton<MobileController> {
public:
    // The phone's parts, set by the scene.
    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> PhoneRT;
    platform::Weak<platform::GameObject> ContentGO;
    platform::Weak<platform::GameObject> ContactsListRT;
    platform::Weak<platform::GameObject> ChatListRT;
    platform::Weak<platform::GameObject> ContactsParent;
    platform::Weak<platform::GameObject> ChatParent;
    platform::Weak<platform::ScrollRect> ChatScroll;
    platform::Weak<platform::Text> ContactNameText;
    platform::Weak<platform::GameObject> CrackGO;
    platform::Weak<platform::Image> Blind;
    platform::Weak<platform::Image> HomeImage;
    std::array<platform::Weak<platform::Text>, 2> AnswerTexts;
    platform::Weak<platform::GameObject> AnswersGO;
    platform::Weak<platform::GameObject> NotificationGO;
    platform::Weak<platform::GameObject> OpenButtonGO;
    platform::Weak<platform::GameObject> OpenButtonGreyGO;
    // Row and bubble templates: each call makes one under the parent.
    std::function<MobileUserLittleForm*(platform::GameObject*)> makeRow;
    std::function<MessageForm*(platform::GameObject*)> makeBubble;
    // The chat's bottom inset while the answer buttons show.
    float answersInset = 180;
    // Where the chat's view starts below its header.
    float chatTop = 0;
    float bubbleSpacing = 18;

    platform::Weak<MobileUser> UserPlayer;
    platform::Weak<MobileUser> Girl;
    std::vector<platform::Weak<MobileUser>> Users;

    std::vector<MobileUser*> ActiveUsers;
    MobileUser* currentUser = nullptr;
    platform::DateTime NextEventDate;
    int NextEventFastNumber = 0;

    // Reads its tuning from the data, which outlives the controller.
    void Configure(const PhoneData& data);
    // The work power that opens the phone.
    int minWork() const { return data_->minWork; }
    // The work from which the screen is whole; null when the catalogue has none.
    const Work* minWorkWithoutCracks() const;

    void Show();
    void Hide();
    void ClickMenu();
    // The chat's own way back to the list.
    void ClickOK();
    void ClickVariant(int var);
    void ShowUser(MobileUser& user);
    void ShowList(bool needWait);
    void UpdateUser(MobileUser& user);
    void CheckEvent();
    void CheckOpenButton();
    void CheckGirl();
    bool isActive() const;
    bool IsMobileAvailable() const;
    bool IsCracked() const;
    void PlayICQ();
    // Unread lines, service lines aside, over every contact.
    int UnreadCount() const;
    MobileUser* FindUser(const std::string& saveKey) const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ExpireQuestions();
    void DeliverEvent();
    std::vector<MobileEvent*> Candidates() const;
    void ResetCycle();
    void RefreshDot();
    void ShowAnswers(const MobileUser& user);
    void AppendBubbles(const MobileUser& user);
    void ClearChat();
    void RebuildList();
    void SlideTo(bool chat);
    void ScrollToEnd();

    platform::Routine ShowC();
    platform::Routine ShowListC(bool needWait);
    platform::Routine ShowUserC();
    platform::Routine ScrollToEndC();

    // Until the scene configures it, the data's defaults.
    static inline const PhoneData Unconfigured{};
    const PhoneData* data_ = &Unconfigured;
    platform::RoutineHandle showRoutine_;
    // Bubbles of the open chat, one per line shown.
    std::vector<platform::Weak<MessageForm>> bubbles_;
    std::vector<platform::Weak<MobileUserLittleForm>> rows_;
    float chatHeight_ = 0;
};
