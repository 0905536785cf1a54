/*
 * Runs the roulette from the first choice to the payout. A chip comes first, then a cell; dropping
 * the chip drops the cell too, and a hint routine pulses whatever is still to be chosen.
 * StartRotate launches RotateC, which takes the stake, steps the wheel frame by frame, reads the
 * pocket once the ball has settled and hands the result to the purse. isRouletting locks choosing,
 * closing and the start button for that whole time. The purse belongs to the class, so totals can
 * be read or set with no table in the scene.
 */
#include "minigames/Roulette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "advertising/AdsController.h"
#include "analytics/FacebookController.h"
#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "minigames/CasinoPurse.h"
#include "minigames/CasinoStake.h"
#include "minigames/Chip.h"
#include "minigames/RouletteCell.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::WaitForSeconds;

namespace {

float Dt() { return static_cast<float>(platform::GameTime::DeltaTime()); }

void SetText(const platform::Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.Get()) t->text = text;
}

// The power bands of the eight stake tiers, each tier's lowest power.
constexpr std::array<int, 7> TierFloors{6, 11, 16, 21, 26, 31, 36};

struct Grade {
    LuckyType lucky;
    int coins;
};

Grade GradeOf(int xBet) {
    if (xBet > 3) return {LuckyType::Big, 70};
    if (xBet == 3) return {LuckyType::Medium, 40};
    if (xBet == 2) return {LuckyType::Small, 20};
    return {LuckyType::No, 0};
}

void RedrawTotals();

// The life's totals; a bonus spin pays a tenth more.
constinit CasinoPurse purse({CasinoStake::Roulette, 1.1f, &SaveManager::SaveRouletteSum,
                             &SaveManager::LoadRouletteSum, &SaveManager::SaveRouletteBonus,
                             &SaveManager::LoadRouletteBonus, &FacebookController::RouletteWin, &RedrawTotals});

void RedrawTotals() {
    // The purse calls this on each change, and its totals can be set while no table exists.
    if (!Roulette::HasInstance()) return;
    const Roulette& roulette = *Roulette::Instance();
    SetText(roulette.RouletteSum, F::GetString(purse.Sum()));
    // With no bonus spins left the label is blank, not 0.
    SetText(roulette.RouletteBonus, purse.Bonus() > 0 ? F::GetString(purse.Bonus()) : "");
}

}  // namespace

// Class-wide totals.

std::int64_t Roulette::RouletteSumValue() { return purse.Sum(); }
void Roulette::RouletteSumValue(std::int64_t value) { purse.Sum(value); }
int Roulette::RouletteBonusValue() { return purse.Bonus(); }
void Roulette::RouletteBonusValue(int value) { purse.Bonus(value); }

void Roulette::ResetClassState() {
    purse.Reset();
    ChipChanged.Clear();
    RouletteEnd.Clear();
}

// Lifecycle.

void Roulette::OnEnable() {
    purse.Load();
    KeepWhileEnabled(EventManager::MoneyChanged.Connect(this, [this] { CheckButton(); }));
    KeepWhileEnabled(EventManager::DayChanged.Connect(this, [this] { CheckOpenButton(); }));
}

void Roulette::OnDisable() {
    // The purse must see the flag before it is cleared, or the stake of a running spin would not
    // go back.
    purse.Leave(isRouletting);
    isRouletting = false;
}

void Roulette::Start() {
    purse.Resume();
    CheckOpenButton();
    ShowWheel();
}

bool Roulette::isActive() const {
    const GameObject* field = FieldGO.Get();
    return field != nullptr && field->ActiveSelf();
}

bool Roulette::IsRouletteAvailable() const { return CasinoStake::OldEnough(minAge); }

void Roulette::CheckOpenButton() {
    CasinoStake::ShowOpenButton(OpenButtonGO, OpenButtonVoidGO, IsRouletteAvailable());
}

int Roulette::TierFor(int workMaxPower) {
    // Counts the floors at or below the power: 5 passes none and gives 0, 6 gives 1, 15 gives 2,
    // 36 and more give 7.
    return static_cast<int>(std::upper_bound(TierFloors.begin(), TierFloors.end(), workMaxPower) -
                            TierFloors.begin());
}

void Roulette::Show() {
    if (!IsRouletteAvailable()) {
        CasinoStake::SayTooYoung(CasinoStake::Roulette);
        return;
    }
    if (isActive()) return;
    FacebookController::RouletteEnter();
    const std::size_t tier = static_cast<std::size_t>(TierFor(ItemsController::Instance()->workMaxPower));
    for (std::size_t i = 0; i < Chips.size(); ++i) {
        Chip* chip = Chips[i].Get();
        if (chip && tier < chipBets.size() && i < chipBets[tier].size()) chip->Initiate(chipBets[tier][i]);
    }
    RedrawTotals();
    Status(keyBet);
    ChangeChip(nullptr);
    SetText(LastReward, "");
    CasinoStake::CloseMessage();
    platform::SetShown(FieldGO, true);
}

void Roulette::Close() {
    if (isRouletting) return;
    platform::SetShown(FieldGO, false);
}

void Roulette::Status(const std::string& key) {
    platform::Text* status = StatusText.Get();
    if (status == nullptr) return;
    if (auto* local = status->gameObject().GetComponent<LocalizatedText>()) {
        local->SetText(key);
    } else {
        status->text = LocalizationController::GetText(key);
    }
}

// Choosing.

void Roulette::ChangeChip(Chip* chip) {
    if (isRouletting) return;
    Chip* previous = currentChip.Get();
    if (previous) previous->Deactivate();
    // Passing the chosen chip again puts it back, the same as passing null.
    if (chip == nullptr || chip == previous) {
        currentChip = nullptr;
        bet = 0;
        // A cell cannot stay chosen without a chip. currentChip is already null here, so
        // ChangeChoise starts no cell hint.
        ChangeChoise(nullptr);
        StartChipHint();
    } else {
        currentChip = chip;
        chip->Activate();
        bet = chip->bet;
        StartCellHint();
        Settings::ChipSound();
    }
    ChipChanged.Raise();
    CheckButton();
}

void Roulette::ChangeChoise(RouletteCell* cell) {
    if (isRouletting) return;
    RouletteCell* previous = currentCell.Get();
    if (previous) previous->Deactivate();
    // Without a chip the cell is refused, and the chosen cell passed again is put back.
    if (cell != nullptr && cell != previous && currentChip) {
        currentCell = cell;
        cell->Activate();
        Status(keyStart);
        Settings::ChipSound();
    } else {
        currentCell = nullptr;
        if (currentChip) StartCellHint();
    }
    CheckButton();
}

void Roulette::CheckButton() {
    if (isRouletting) return;
    platform::Button* start = StartButton.Get();
    if (start == nullptr) return;
    start->interactable = currentChip && currentCell && CasinoStake::CanStart(bet);
}

// Hints.

void Roulette::StartChipHint() {
    StopRoutine(chipHint_);
    chipHint_ = StartRoutine(ChipHintC());
}

void Roulette::StartCellHint() {
    StopRoutine(cellHint_);
    cellHint_ = StartRoutine(CellHintC());
}

void Roulette::ChipsAlpha(float alpha) {
    for (const auto& chip : Chips) {
        if (Chip* c = chip.Get()) c->Alpha(alpha);
    }
}

void Roulette::CellsAlpha(float alpha) {
    for (const auto& cell : RouletteCells) {
        if (RouletteCell* c = cell.Get()) c->Glow(alpha);
    }
}

Routine Roulette::ChipHintC() {
    Status(keyBet);
    co_await NextFrame{};
    const auto chosen = [this] { return static_cast<bool>(currentChip); };
    for (;;) {
        for (const auto& weak : Chips) {
            float t = 0;
            // Two passes over one timer: t climbs to maxTChips, then falls back to 0.
            for (int rising = 1; rising >= 0; --rising) {
                while (rising ? t < maxTChips : t > 0) {
                    // Looked at on each frame of a pulse but not during the pause, so a choice
                    // made then ends the hint at the next pulse.
                    if (chosen()) {
                        ChipsAlpha(1);
                        co_return;
                    }
                    t += rising ? Dt() : -Dt();
                    // With a depth of 0.5 over 0.2 seconds, t = 0.1 gives 1 - 0.1 * 0.5 / 0.2 =
                    // 0.75, and the lowest point is about 0.5. The last falling step can carry t
                    // below 0, which the max holds at full alpha.
                    if (Chip* chip = weak.Get()) chip->Alpha(1 - std::max(0.0f, t) * deepChips / maxTChips);
                    co_await NextFrame{};
                }
            }
            if (Chip* chip = weak.Get()) chip->Alpha(1);
        }
        // One pause after the whole row, not after each chip.
        co_await WaitForSeconds{pauseBetweenChips};
    }
}

Routine Roulette::CellHintC() {
    Status(keyCell);
    co_await NextFrame{};
    // Losing the chip ends this hint as well as choosing a cell does.
    const auto done = [this] { return !currentChip || currentCell; };
    for (;;) {
        for (int index : RouletteCellQueue) {
            if (index < 0 || index >= static_cast<int>(RouletteCells.size())) continue;
            // Held across frames, so RouletteCells must not be resized while the hint runs.
            const auto& weak = RouletteCells[static_cast<std::size_t>(index)];
            float t = 0;
            for (int rising = 1; rising >= 0; --rising) {
                while (rising ? t < maxTCells : t > 0) {
                    if (done()) {
                        CellsAlpha(0);
                        co_return;
                    }
                    t += rising ? Dt() : -Dt();
                    // The reverse of the chips: a cell rests at 0 and glows up, to 0.25 at t = 0.1
                    // with a depth of 0.5 over 0.2 seconds.
                    if (RouletteCell* cell = weak.Get()) cell->Glow(std::max(0.0f, t) * deepCells / maxTCells);
                    co_await NextFrame{};
                }
            }
            if (RouletteCell* cell = weak.Get()) cell->Glow(0);
        }
        co_await WaitForSeconds{pauseBetweenCells};
    }
}

// The spin.

void Roulette::StartRotate() {
    // Tested again because the button is refreshed on choices and money changes, and a slot spin
    // may have begun since.
    if (isRouletting || !currentChip || !currentCell || !CasinoStake::CanStart(bet)) return;
    StopRoutine(spin_);
    spin_ = StartRoutine(RotateC());
}

Routine Roulette::RotateSoundC() {
    // Never ends by itself; RotateC stops it. The floor of 0.05 seconds keeps a zero delay from
    // repeating the sound without a gap.
    for (;;) co_await WaitForSeconds{std::max(0.05f, Settings::RouletteRotateSound())};
}

Routine Roulette::RotateC() {
    FacebookController::RouletteStart();
    if (platform::Button* start = StartButton.Get()) start->interactable = false;
    // Set before the stake is taken: from here CheckButton returns early, so a money change cannot
    // switch the start button back on.
    isRouletting = true;
    platform::SetShown(Ball, true);
    Status(keyWait);
    purse.Take(bet);
    StopRoutine(sound_);
    sound_ = StartRoutine(RotateSoundC());
    wheel.Launch(static_cast<float>(platform::Random::Range(RouletteWheel::MinBallSpeed,
                                                            RouletteWheel::MaxBallSpeed)));
    while (wheel.Run(Dt())) {
        ShowWheel();
        co_await NextFrame{};
    }
    StopRoutine(sound_);
    wheel.BeginSettle();
    while (wheel.Settle(Dt())) {
        ShowWheel();
        co_await NextFrame{};
    }
    ShowWheel();
    Settings::RouletteStopSound();
    // Read after settling, so the number paid matches the wheel as it was last drawn.
    lastNumber = RouletteWheel::GetNumber(wheel.Relative());
    CheckResult(lastNumber);
    // Leaving during this pause returns nothing: the payout has already set the stake's note to 0.
    co_await WaitForSeconds{PaidPause};
    // The lock must open first: ChangeChoise and ChangeChip do nothing while it is set.
    isRouletting = false;
    ChangeChoise(nullptr);
    ChangeChip(nullptr);
}

int Roulette::Payout(int stake, int xBet, bool bonusSpin) { return purse.Payout(stake, xBet, bonusSpin); }

void Roulette::CheckResult(int winNumber) {
    const RouletteCell* cell = currentCell.Get();
    const bool won = cell != nullptr && cell->Covers(winNumber);
    const Grade grade = won ? GradeOf(cell->xBet) : Grade{LuckyType::No, 0};
    if (grade.coins > 0 && SlotController::HasInstance()) {
        SlotController::Instance()->SpawnCoins(grade.coins, false);
    }
    // A loss is paid too, with multiplier 0: that clears the stake's note and uses up a bonus spin
    // if one is left.
    lastPayout = purse.Pay(bet, won ? cell->xBet : 0, grade.lucky);
    SetText(LastReward, F::GetString(lastPayout));
    RouletteEnd.Raise();
}

void Roulette::ClickAd() { AdsController::ShowAd(AdType::Roulette, nullptr); }

void Roulette::AdComplete() { purse.AddAdSpins(); }

// Where the ball and the wheel's parts are drawn.
void Roulette::ShowWheel() {
    constexpr float Radians = std::numbers::pi_v<float> / 180;
    // Counter-clockwise angles, a layout whose y grows down.
    const auto polar = [](float degrees, float radius) {
        // Angle 0 is the top and 90 the left: with radius 300 they give (0, -300) and about (-300,
        // 0).
        return platform::Vec2{-std::sin(degrees * Radians) * radius, -std::cos(degrees * Radians) * radius};
    };
    if (GameObject* ball = Ball.Get()) {
        ball->Transform().anchoredPosition = polar(wheel.ballAngle, wheel.holderHeight);
    }
    for (const auto& part : RouletteRotatePartRTs) {
        if (GameObject* p = part.Get()) p->Transform().rotation = -wheel.wheelAngle;
    }
    for (std::size_t i = 0; i < RouletteAntiRotatePartRTs.size(); ++i) {
        if (GameObject* p = RouletteAntiRotatePartRTs[i].Get()) {
            // Part i sits i steps of RouletteWheel::angle on from the wheel's own angle, so the
            // vector's order is the order round the wheel.
            p->Transform().anchoredPosition =
                polar(wheel.wheelAngle + RouletteWheel::angle * static_cast<float>(i), numberRadius);
            p->Transform().rotation = 0;
        }
    }
}
