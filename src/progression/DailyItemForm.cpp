/*
 * Fills one day's row with its stat and money amounts and passes a claim press on to
 * DailyController.
 */
#include "progression/DailyItemForm.h"

#include <string>

#include "core/F.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "progression/DailyController.h"

void DailyItemForm::Initiate(int stat, std::int64_t money) {
    if (platform::Text* text = StatValueText.Get()) text->text = "+" + std::to_string(stat);
    if (platform::Text* text = MoneyValueText.Get()) text->text = "+" + F::GetString(money);
    // A zero amount hides its holder, so a day giving only money shows no "+0" for the stat.
    if (platform::GameObject* holder = StatHolder.Get()) holder->SetActive(stat != 0);
    if (platform::GameObject* holder = MoneyHolder.Get()) holder->SetActive(money != 0);
}

void DailyItemForm::Get() {
    if (DailyController::HasInstance()) DailyController::Instance()->Get();
}
