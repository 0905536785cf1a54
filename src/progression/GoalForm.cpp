/*
 * Fills one row of the goals panel and plays its claim. The controller calls Initiate when the row
 * is made and SetComplited when the goal is met. A press then runs ClaimC, which flies the reward,
 * fades the row and ends in Claim, where the controller is asked to pay. OnDisable takes that last
 * step early if the row is switched off midway.
 */
#include "progression/GoalForm.h"

#include "core/F.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "progression/Goal.h"
#include "progression/GoalController.h"
#include "shell/LocalizatedText.h"

using platform::GameObject;

namespace {

void SetAlpha(platform::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

}  // namespace

void GoalForm::Initiate(Goal* newGoal) {
    goal = newGoal;
    const std::string reward = F::GetString(goal->GetReward());
    if (LocalizatedText* name = NameText.Get()) name->SetText(goal->nameKey, LocalizeType::Goals);
    if (platform::Text* text = RewardText.Get()) text->text = reward;
    if (platform::Text* text = EffectValueText.Get()) text->text = "+" + reward;
    if (GameObject* effect = EffectRT.Get()) {
        effectStartY_ = effect->Transform().anchoredPosition.y;
        effect->SetActive(false);
    }
    if (platform::Image* icon = Icon.Get()) {
        icon->sprite = goal->sprite;
        icon->gameObject().SetActive(!goal->sprite.empty());
    }
    // Stays off until SetComplited, so the button cannot claim an unmet goal.
    if (platform::Button* button = GetButton.Get()) button->interactable = false;
}

void GoalForm::SetComplited() {
    if (platform::Button* button = GetButton.Get()) button->interactable = true;
    if (GoalController::HasInstance()) GoalController::Instance()->MoveToTop(this);
}

void GoalForm::ClickGet() {
    if (isEffect) return;
    claiming_ = StartRoutine(ClaimC());
}

platform::Routine GoalForm::ClaimC() {
    isEffect = true;
    if (platform::Button* button = GetButton.Get()) button->interactable = false;
    GameObject* effect = EffectRT.Get();
    if (effect != nullptr) effect->SetActive(true);
    for (double t = 0; t < timeEffect; t += platform::GameTime::DeltaTime()) {
        const float k = static_cast<float>(t / timeEffect);
        // Linear from the start to y2: from -150 to -90, k = 0.5 gives -120.
        if (effect != nullptr) effect->Transform().anchoredPosition.y = effectStartY_ + (y2 - effectStartY_) * k;
        SetAlpha(EffectMoneyImage.Get(), 1 - k);
        SetAlpha(EffectValueText.Get(), 1 - k);
        co_await platform::NextFrame{};
    }
    if (effect != nullptr) effect->SetActive(false);
    for (double t = 0; t < timeHide; t += platform::GameTime::DeltaTime()) {
        FadeRow(1 - static_cast<float>(t / timeHide));
        co_await platform::NextFrame{};
    }
    // The loop stops short of zero: with frames of 0.1 s its last alpha is 0.2, at t = 0.2 of
    // 0.25. The end value is therefore set outright.
    FadeRow(0);
    Claim();
}

void GoalForm::FadeRow(float alpha) {
    for (const auto& image : HideImages) SetAlpha(image.Get(), alpha);
    for (const auto& text : HideTexts) SetAlpha(text.Get(), alpha);
}

void GoalForm::Claim() {
    // Cleared first, since ClickGetGoal destroys this row and an OnDisable during that must not
    // claim again.
    isEffect = false;
    if (GoalController::HasInstance()) GoalController::Instance()->ClickGetGoal(this);
}

// A panel closed during the flight still pays, once.
void GoalForm::OnDisable() {
    if (!isEffect) return;
    // Stopped before claiming, so the routine cannot go on to a second Claim.
    StopRoutine(claiming_);
    Claim();
}
