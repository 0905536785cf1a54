/*
 * Keeps one course row in step with its study. Start fills in the icon and the fixed texts, while
 * OnEnable subscribes to the money, study and advertisement events that lead to CheckButton.
 * CheckButton works out the state from the study's progress, as a premium or an ordinary course,
 * and hands it to SetState, which switches the row's blocks. Once Past is recorded, CheckButton
 * leaves the row alone.
 */
#include "screen/StudyFormLittle.h"

#include <algorithm>

#include "advertising/AdsController.h"
#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Choice.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormBig.h"
#include "shell/LocalizatedText.h"
#include "shell/Settings.h"
#include "ui/RTSizeController.h"
#include "progression/RateUsController.h"

using platform::GameObject;

void StudyFormLittle::OnEnable() {
    if (study == nullptr) {
        SetEnabled(false);
        return;
    }
    for (platform::EventSource<>* event : platform::EventSources<>{&EventManager::MoneyChanged, &EventManager::StudyChanged}) {
        // The callback ignores the bits, but the mark must not be zero, since Marks::Run skips a
        // refresh with nothing marked.
        KeepWhileEnabled(event->Connect(this, [this] { stale_.Mark(1); }));
    }
    KeepWhileEnabled(
        EventManager::AdAvailabilityChanged.Connect(this, [this] { CheckAdReady(); }));
    // The advertisement controller grants the month itself; the row only shows it.
    KeepWhileEnabled(EventManager::AdCompleted.Connect(this, [this](AdType type) {
        if (type == AdType::Study && AdsController::studyBuffer == study) AdComplete();
    }));
    CheckButton();
    CheckAdReady();
}

void StudyFormLittle::Start() {
    if (platform::Image* icon = Icon.Get()) {
        icon->sprite = study->sprite.empty() ? DefaultSprite : study->sprite;
    }
    if (platform::Text* fee = CostMonth.Get()) fee->text = F::GetString(study->costMonth);
    if (LocalizatedText* name = Name.Get()) name->SetText(study->nameKey(), LocalizeType::Items);
    if (LocalizatedText* description = Description.Get()) {
        description->SetText(study->descriptionKey(), LocalizeType::Items);
    }
}

void StudyFormLittle::CheckButton() {
    if (currentFormState == FormState::Past) return;
    if (study->isPremium) {
        CheckPremium();
    } else {
        CheckOrdinary();
    }
}

// A premium course has no Active state: a negative exp is Future, zero or more is Past. The blocks
// are set before SetState because a change to Past hides both again.
void StudyFormLittle::CheckPremium() {
    SetShown(UnavailableGO, false);
    SetShown(AvailableGO, true);
    SetShown(MonthGO, false);
    SetState(study->exp < 0 ? FormState::Future : FormState::Past);
}

void StudyFormLittle::CheckOrdinary() {
    const Choice choice = Choice::Of(*study);
    if (choice.state == FormState::Past) {
        SetState(FormState::Past);
        return;
    }
    if (platform::Text* left = Month.Get()) {
        // A negative exp counts as no months done: with startMonth 12, exp -1 leaves 12 and exp 5
        // leaves 7.
        left->text = std::to_string(study->startMonth - std::max(study->exp, 0));
    }
    if (choice.state == FormState::Active) {
        SetState(FormState::Active);
        if (platform::Slider* bar = ExpSlider.Get()) {
            const float share = static_cast<float>(study->exp) / static_cast<float>(study->startMonth);
            // The bar keeps a visible minimum: 1 month of 12 is 0.08 and shows as 0.15, while 3 of
            // 12 shows as 0.25.
            bar->SetValue(std::max(share, 0.15f));
        }
        return;
    }
    // SetState returns early while the row stays Future, so the button face and the two blocks are
    // refreshed here, where a change of money can still reach them.
    const bool available = choice.offered;
    if (platform::Image* face = ButtonGetImage.Get()) {
        face->sprite = available ? SpriteActive : SpriteInactive;
    }
    SetShown(UnavailableGO, !available);
    SetShown(AvailableGO, available);
    SetState(FormState::Future);
}

// Completing the fourth study or a later one invites a rating.
constexpr int LaterStudyIndex = 3;

void StudyFormLittle::SetState(FormState state) {
    if (state == FormState::Past && needDisableOnComplite) {
        gameObject().SetActive(false);
        return;
    }
    if (state == currentFormState) return;
    const bool future = state == FormState::Future;
    const bool taken = state == FormState::Active || state == FormState::Past;
    SetShown(GetGO, future);
    SetShown(ActiveGO, state == FormState::Active);
    SetShown(CompleteGO, state == FormState::Past);
    SetShown(MonthGO, !study->isPremium && state != FormState::Past);
    if (taken) {
        SetShown(UnavailableGO, false);
        SetShown(AvailableGO, false);
    }
    currentFormState = state;
    // The row's place among its siblings decides, counted from zero, and not the number of courses
    // finished: index 3 passes, index 2 does not.
    if (state == FormState::Past && gameObject().SiblingIndex() >= LaterStudyIndex && RateUsController::HasInstance()) {
        RateUsController::Instance()->Open();
    }
    if (RTSizeController* size = sizeController.Get()) size->Check();
}

void StudyFormLittle::CheckAdReady() {
    SetShown(AdButton, AdsController::isAdAvailable);
}

void StudyFormLittle::SetAdForTutor() { SetShown(AdButton, true); }

void StudyFormLittle::ClickAdButton(bool needAd) {
    if (needAd) {
        AdsController::ShowAd(AdType::Study, study);
        return;
    }
    Settings::SoundBack();
    study->exp = study->startMonth;
    CheckButton();
    CheckAdReady();
}

// Redraws at once instead of marking, so the row is up to date even inside a batch.
void StudyFormLittle::AdComplete() {
    Settings::SoundBack();
    CheckButton();
}

void StudyFormLittle::ClickForm() {
    if (!study->IsComplited()) ItemFormBig::Instance()->Show(this);
}
