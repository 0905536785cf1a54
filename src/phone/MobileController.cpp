/*
 * Runs the phone: a day change can close an overdue question and bring a new event from one of the
 * contacts, while the screen half shows either the contacts list or one chat, both built from the
 * contacts' Story. Show starts the opening animation, which ends in ShowList; from there ShowUser
 * and ShowList switch between the two pages. The shared currentUser says which page is meant: null
 * for the list, otherwise the contact whose chat is open. NextEventDate and NextEventFastNumber
 * pace the events and are written to the current life's save when they change. Configure has to
 * supply the timings before an event check or an opening reads them.
 */
#include "phone/MobileController.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "phone/MessageForm.h"
#include "phone/MobileUserLittleForm.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "screen/TabsController.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "sound/SoundBank.h"
#include "tutorial/TutorController.h"

using platform::DateTime;
using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::Vec2;

namespace {

// The tab whose page holds the phone's button.
constexpr int PhoneTab = 2;
constexpr int GirlMinWorkIndex = 12;
constexpr float GirlMinFamilyPower = 2;
constexpr float ListOffLeft = -1000;
constexpr float ChatOffRight = 1000;
constexpr float SlideOut = 2000;
constexpr double SettleSeconds = 0.1;
constexpr float FarDown = 100000;
constexpr float ICQVolume = 0.5f;

void SetX(const platform::Weak<GameObject>& object, float x) {
    if (object) object->Transform().anchoredPosition.x = x;
}

// The clamp matters to ShowC, whose fade counter runs past 1 and below 0 by part of a step on its
// last frames.
void SetAlpha(const platform::Weak<platform::Image>& image, float alpha) {
    if (image) image->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void Place(GameObject& object, const MobilePosition& place) {
    object.Transform().anchoredPosition = place.position;
    object.Transform().scale = {place.scale, place.scale};
}

// Not clamped: t must stay within 0 and 1, where 0 gives a and 1 gives b. Scales 0.5 and 1 at t =
// 0.5 give 0.75.
MobilePosition Lerp(const MobilePosition& a, const MobilePosition& b, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * t,
             a.position.y + (b.position.y - a.position.y) * t},
            a.scale + (b.scale - a.scale) * t};
}

float Step(float duration) {
    return static_cast<float>(platform::GameTime::DeltaTime()) / duration;
}

// A life without a home gets the Home0 picture instead of one looked up by the home's index.
std::string HomePicture() {
    const Item* home = ItemsController::CurrentHome();
    if (home == nullptr) return ArtController::Loaded().Home0;
    return ArtController::GetSprite(ItemType::Home, home->index);
}

template <class Form>
void DropAll(std::vector<platform::Weak<Form>>& forms) {
    // Entries whose object is already gone are skipped. The rest are switched off before being
    // destroyed, so they are out of view whenever the destruction takes effect.
    for (auto& weak : forms) {
        if (Form* form = weak.Get()) {
            form->gameObject().SetActive(false);
            platform::Destroy(&form->gameObject());
        }
    }
    forms.clear();
}

}  // namespace

// Keeps only the address, so the data must outlive this controller's use of it.
void MobileController::Configure(const PhoneData& data) { data_ = &data; }

// Null when no such work is configured; IsCracked then reports a whole screen.
const Work* MobileController::minWorkWithoutCracks() const {
    if (data_->minWorkWithoutCracks.empty()) return nullptr;
    return ItemsController::LoadedCatalogue().FindWork(data_->minWorkWithoutCracks);
}

void MobileController::OnEnable() {
    // The saved schedule and chats are read before the day handler is connected, because
    // CheckEvent compares the date with NextEventDate and goes through the contacts' events.
    NextEventDate = SaveManager::LoadMobileNextEventDate();
    NextEventFastNumber = SaveManager::LoadMobileNextEventFastNumber();
    for (auto& weak : Users) {
        if (MobileUser* user = weak.Get()) user->LoadFromSave();
    }
    KeepWhileEnabled(EventManager::DayChanged.Connect(this, [this] { CheckEvent(); }));
    // New work can raise the player to the power the phone needs as well as to the work index
    // CheckGirl asks for, so both are checked again.
    KeepWhileEnabled(EventManager::WorkChanged.Connect(this, [this] {
        CheckOpenButton();
        CheckGirl();
    }));
    KeepWhileEnabled(EventManager::FamilyChanged.Connect(this, [this] { CheckGirl(); }));
}

void MobileController::Start() {
    CheckOpenButton();
    CheckGirl();
    RefreshDot();
}

bool MobileController::IsMobileAvailable() const {
    return ItemsController::HasInstance() && ItemsController::Instance()->workMaxPower >= minWork();
}

bool MobileController::IsCracked() const {
    const Work* whole = minWorkWithoutCracks();
    return whole != nullptr && !ItemsController::CheckWork(whole, true);
}

bool MobileController::isActive() const { return FieldGO && FieldGO->ActiveSelf(); }

MobileUser* MobileController::FindUser(const std::string& saveKey) const {
    for (const auto& weak : Users) {
        if (MobileUser* user = weak.Get(); user != nullptr && user->saveKey == saveKey) return user;
    }
    return nullptr;
}

int MobileController::UnreadCount() const {
    int count = 0;
    for (const auto& weak : Users) {
        if (const MobileUser* user = weak.Get()) count += user->GetUnreadMessagesCount();
    }
    return count;
}

void MobileController::CheckOpenButton() {
    const bool available = IsMobileAvailable();
    SetShown(OpenButtonGO, available);
    SetShown(OpenButtonGreyGO, !available);
}

// Both conditions must hold: work index 12 with family power 1 still leaves her events off. The
// flag is rewritten in both directions, so losing the family closes them again; Candidates skips
// events that are not available.
void MobileController::CheckGirl() {
    MobileUser* girl = Girl.Get();
    if (girl == nullptr || !ItemsController::HasInstance()) return;
    const Item* family = ItemsController::CurrentFamily();
    const bool available = ItemsController::GetLastReachedWorkIndex(false) >= GirlMinWorkIndex &&
                           family != nullptr && family->power >= GirlMinFamilyPower;
    for (MobileEvent& event : girl->MobileEvents) event.isAvailable = available;
}

// Day change.

void MobileController::CheckEvent() {
    if (!IsMobileAvailable()) return;
    RefreshDot();
    // Comes before the date and tutorial checks, so a question also runs out on a day when no new
    // event is due.
    ExpireQuestions();
    const DateTime now = Player::DateCurrent();
    // A tutorial step holds the next event back to a later day.
    if (now < NextEventDate || TutorController::IsTutorialNow()) return;
    // Counted from today, not from the date that was due, so late days do not pile up: with a
    // cooldown of 3, an event due on the 10th but checked on the 12th sets the 15th. The date is
    // set before delivery, so a day that finds no candidate waits out the cooldown too.
    NextEventDate = now.AddDays(data_->dayCooldown);
    SaveManager::SaveMobileNextEventDate(NextEventDate);
    DeliverEvent();
}

void MobileController::ExpireQuestions() {
    const DateTime now = Player::DateCurrent();
    for (auto& weak : Users) {
        MobileUser* user = weak.Get();
        if (user == nullptr || !user->HasActiveEvent()) continue;
        if (MobileEvent* expired = user->ExpiredEvent(now)) {
            // The overdue event need not be the one the contact has current. ChoseVariant is given
            // only an answer number, so the event is made current first, and the Ignored answer
            // then lands on it.
            if (user->currentMobileEvent != expired) user->ShowEvent(*expired, user->fromPart, true);
            user->ChoseVariant(MobileEvent::Ignored);
        }
    }
}

// Collects the events that may come now. The pointers lead into the contacts' own MobileEvents, so
// they hold only while those vectors are not resized.
std::vector<MobileEvent*> MobileController::Candidates() const {
    const DateTime now = Player::DateCurrent();
    // One turn in every fastEventsBetweenBigEvents + 1 belongs to an event with a choice. With 2
    // fast events between, numbers 0, 3 and 6 want a choice and 1, 2, 4 and 5 want a plain event.
    const bool wantChoice = NextEventFastNumber % (data_->fastEventsBetweenBigEvents + 1) == 0;
    // Numbers 0, 1 and 2 admit only positive events, which gives a new life a kind start.
    const bool onlyPositive = NextEventFastNumber <= 2;
    std::vector<MobileEvent*> candidates;
    for (const auto& weak : Users) {
        MobileUser* user = weak.Get();
        // A contact with an event still open gets no second one on top of it.
        if (user == nullptr || user->HasActiveEvent()) continue;
        for (MobileEvent& event : user->MobileEvents) {
            if (event.isActive || !event.isAvailable || event.wasHappened) continue;
            // The day the cooldown ends already counts: an event last seen on the 1st with a
            // cooldown of 5 can return on the 6th.
            if (event.lastEventDate.AddDays(event.cooldown) > now) continue;
            if (onlyPositive && !event.IsPositive) continue;
            if (event.IsChoice() != wantChoice) continue;
            candidates.push_back(&event);
        }
    }
    return candidates;
}

void MobileController::DeliverEvent() {
    const std::vector<MobileEvent*> candidates = Candidates();
    if (candidates.empty()) {
        // Nothing is sent this time. The number stays as it is, so the next due day looks for the
        // same kind of event again, now with the wasHappened marks cleared.
        ResetCycle();
        return;
    }
    MobileEvent* chosen = candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))];
    chosen->user->ShowEvent(*chosen, 0, false);
    // Moves on only after a delivery; Candidates derives both the choice turn and the positive
    // opening from it.
    ++NextEventFastNumber;
    SaveManager::SaveMobileNextEventFastNumber(NextEventFastNumber);
    RefreshDot();
    PlayICQ();
    if (!isActive()) TabsController::AddNotification(PhoneTab);
}

// Clears only the wasHappened marks. Cooldowns, open events and availability still apply, so an
// event that has just been seen does not come straight back.
void MobileController::ResetCycle() {
    for (auto& weak : Users) {
        if (MobileUser* user = weak.Get()) {
            for (MobileEvent& event : user->MobileEvents) event.wasHappened = false;
        }
    }
}

void MobileController::RefreshDot() {
    bool unread = false;
    for (const auto& weak : Users) {
        const MobileUser* user = weak.Get();
        // Only the last message of each contact is looked at, unlike UnreadCount, which adds up
        // the contacts' unread messages.
        const Message* last = user != nullptr ? user->GetLastMessage() : nullptr;
        unread = unread || (last != nullptr && !last->isRead);
    }
    SetShown(NotificationGO, unread);
}

void MobileController::PlayICQ() { Settings::SoundBack(SoundBank::Get().messagePop, ICQVolume); }

// Opening and closing.

void MobileController::Show() {
    if (!IsMobileAvailable()) {
        if (MessageController* messages = MessageController::Instance()) {
            messages->ShowMessage(LocalizationController::GetText("MobileNo"), false);
        }
        return;
    }
    // An opening still under way is stopped first, otherwise two routines would move the phone and
    // fade Blind at once.
    StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(ShowC());
}

Routine MobileController::ShowC() {
    if (MessageController* messages = MessageController::Instance()) {
        // Closes the pop-up only if it is showing this very text; other messages stay.
        messages->CheckMessage(LocalizationController::GetText("MobileMessage"));
    }
    currentUser = nullptr;
    SetAlpha(Blind, 0);
    SetShown(ContentGO, false);
    if (HomeImage) {
        HomeImage->sprite = HomePicture();
        HomeImage->gameObject().SetActive(false);
    }
    if (Blind) Blind->gameObject().SetActive(true);
    SetShown(CrackGO, IsCracked());
    if (PhoneRT) Place(*PhoneRT.Get(), data_->pos0);
    SetShown(FieldGO, true);
    float alpha = 0;
    while (alpha < 1) {
        alpha += Step(data_->showTime0);
        SetAlpha(Blind, alpha);
        co_await NextFrame{};
    }
    // The home picture is switched on when Blind has reached full alpha, so the change of
    // background is covered; the next loop then fades Blind away to reveal it.
    if (HomeImage) HomeImage->gameObject().SetActive(true);
    while (alpha > 0) {
        alpha -= Step(data_->showTime0);
        SetAlpha(Blind, alpha);
        co_await NextFrame{};
    }
    // Two legs, each with its own duration: pos0 to pos1, then pos1 to pos2. The second starts
    // where the first ended.
    for (const auto& [from, to, duration] : {std::tuple{data_->pos0, data_->pos1, data_->showTime1},
                                            std::tuple{data_->pos1, data_->pos2, data_->showTime2}}) {
        float t = 0;
        while (t < 1) {
            t = std::min(1.0f, t + Step(duration));
            if (PhoneRT) Place(*PhoneRT.Get(), Lerp(from, to, t));
            co_await NextFrame{};
        }
        // Sets the exact end place, free of the rounding in Lerp.
        if (PhoneRT) Place(*PhoneRT.Get(), to);
    }
    if (Blind) Blind->gameObject().SetActive(false);
    co_await platform::WaitForSeconds{SettleSeconds};
    // Both pages are parked off screen, on opposite sides, before the content is switched on, so
    // neither flashes up in its old place. ShowList then brings the contacts in.
    SetX(ContactsListRT, ListOffLeft);
    SetX(ChatListRT, ChatOffRight);
    SetShown(ContentGO, true);
    ShowList(false);
}

void MobileController::Hide() {
    // Closing may interrupt the opening at any stage; ShowC sets up the fade, the picture and the
    // phone's place afresh each time.
    StopRoutine(showRoutine_);
    SetShown(FieldGO, false);
    currentUser = nullptr;
}

// Goes back one level: from a chat to the list, from the list out of the phone.
void MobileController::ClickMenu() {
    if (currentUser == nullptr) {
        Hide();
    } else {
        ShowList(true);
    }
}

void MobileController::ClickOK() { ShowList(true); }

void MobileController::ClickVariant(int var) {
    if (currentUser != nullptr) currentUser->ChoseVariant(var);
}

// The contacts list.

void MobileController::ShowList(bool needWait) {
    // Cleared first, so that an UpdateUser from now on refreshes the list and not the chat being
    // left.
    currentUser = nullptr;
    RebuildList();
    StartRoutine(ShowListC(needWait));
}

void MobileController::RebuildList() {
    ActiveUsers.clear();
    for (const auto& weak : Users) {
        MobileUser* user = weak.Get();
        // Contacts with no messages are left out, and the sort below depends on it: it reads the
        // last message's date without a null check.
        if (user != nullptr && !user->Story.empty()) ActiveUsers.push_back(user);
    }
    // Newest conversation first. The sort is stable, so contacts with equal dates keep their order
    // in Users.
    std::stable_sort(ActiveUsers.begin(), ActiveUsers.end(), [](const MobileUser* a, const MobileUser* b) {
        return a->GetLastMessage()->date > b->GetLastMessage()->date;
    });
    DropAll(rows_);
    GameObject* parent = ContactsParent.Get();
    if (parent == nullptr || !makeRow) return;
    float top = 0;
    for (MobileUser* user : ActiveUsers) {
        MobileUserLittleForm* row = makeRow(parent);
        row->Initiate(*user);
        // Each row starts where the previous one ended: rows 100 and 120 high go to 0 and 100, and
        // the parent becomes 220 high.
        row->gameObject().Transform().anchoredPosition.y = top;
        top += row->gameObject().Transform().sizeDelta.y;
        rows_.emplace_back(row);
    }
    parent->Transform().sizeDelta.y = top;
}

Routine MobileController::ShowListC(bool needWait) {
    if (needWait) co_await NextFrame{};
    SetX(ContactsListRT, 0);
    SetX(ChatListRT, SlideOut);
}

// A chat.

void MobileController::ShowUser(MobileUser& user) {
    currentUser = &user;
    // Must precede AppendBubbles, which takes the number of bubbles as the number of messages
    // already drawn; bubbles left from another contact would make it skip this one's first
    // messages.
    ClearChat();
    AppendBubbles(user);
    if (ContactNameText) ContactNameText->text = LocalizationController::GetText(user.nameKey);
    user.ReadAllMessage();
    ShowAnswers(user);
    ScrollToEnd();
    // After ReadAllMessage, or the dot would still count this chat as unread.
    RefreshDot();
    StartRoutine(ShowUserC());
}

Routine MobileController::ShowUserC() {
    co_await NextFrame{};
    SetX(ContactsListRT, -SlideOut);
    SetX(ChatListRT, 0);
}

void MobileController::UpdateUser(MobileUser& user) {
    // Done before the early returns, so the dot is right even when the phone is closed or another
    // contact's chat is open.
    RefreshDot();
    if (!isActive()) return;
    if (currentUser == nullptr) {
        RebuildList();
        return;
    }
    if (currentUser != &user) return;
    ShowAnswers(user);
    AppendBubbles(user);
    ScrollToEnd();
    user.ReadAllMessage();
    // A second time, because the messages just shown have now been marked as read.
    RefreshDot();
}

void MobileController::ShowAnswers(const MobileUser& user) {
    const MobileEvent* event = user.currentMobileEvent;
    // While the contact's reply is awaited the event is still current, but the buttons stay hidden
    // so the question cannot be answered twice.
    const bool shown = event != nullptr && !user.isWaitingAnswer;
    SetShown(AnswersGO, shown);
    if (ChatScroll) {
        // The chat's view ends above the answer buttons while they show.
        ChatScroll->gameObject().Transform().Stretch(0, chatTop, 0, shown ? answersInset : 0);
    }
    if (!shown) return;
    // Answers can show only for an event with a pending question, as the result is used without a
    // check.
    const MobileEventChoise* question = event->PendingQuestion();
    for (int i = 0; i < 2; ++i) {
        // Variants are numbered from 1: the first label takes NameKey(1), the second NameKey(2).
        if (AnswerTexts[i]) AnswerTexts[i]->text = LocalizationController::GetText(question->NameKey(i + 1));
    }
}

void MobileController::ClearChat() {
    DropAll(bubbles_);
    // Reset together with the bubbles, since it is the height they take up and the place where the
    // next one starts.
    chatHeight_ = 0;
}

void MobileController::AppendBubbles(const MobileUser& user) {
    // A chat trimmed at its front no longer matches the bubbles: start over.
    if (bubbles_.size() > user.Story.size()) ClearChat();
    GameObject* parent = ChatParent.Get();
    if (parent == nullptr || !makeBubble) return;
    // Draws only what is new: with 5 bubbles and 7 messages it adds those at 5 and 6.
    for (std::size_t i = bubbles_.size(); i < user.Story.size(); ++i) {
        MessageForm* bubble = makeBubble(parent);
        bubble->gameObject().Transform().anchoredPosition.y = chatHeight_ + bubbleSpacing;
        bubble->Initiate(user.Story[i], user);
        // With spacing 10 and bubbles 50 and 70 high, the first sits at 10 and the second at 70;
        // chatHeight_ ends at 140 and the parent at 150. A bubble of no height adds no spacing
        // either.
        if (bubble->Height() > 0) chatHeight_ += bubbleSpacing + bubble->Height();
        // Kept even when it has no height, because the count of bubbles must match the count of
        // messages drawn.
        bubbles_.emplace_back(bubble);
    }
    parent->Transform().sizeDelta.y = chatHeight_ + bubbleSpacing;
}

void MobileController::ScrollToEnd() { StartRoutine(ScrollToEndC()); }

// Twice, a frame apart: the new bubbles' sizes settle in the first layout.
Routine MobileController::ScrollToEndC() {
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame{};
        if (ChatScroll) ChatScroll->Scroll(FarDown);
    }
}
