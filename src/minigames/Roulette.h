#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "minigames/RouletteWheel.h"
#include "platform/events/OwnedEvent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
class Chip;
class RouletteCell;

// The roulette: pick a chip, pick a cell, spin. The ball's run and settle
// over the turning wheel decide the pocket; a winning cell pays the stake
// times its multiplier, and a fifth more. Bonus spins from an
// advertisement pay a tenth more again.
class Roulette : public Singleton<Roulette> {
public:
    static constexpr double PaidPause = 0.6;

    static inline platform::OwnedEvent<Roulette> ChipChanged;
    static inline platform::OwnedEvent<Roulette> RouletteEnd;

    // The designer's numbers.
    int minAge = 20;
    std::vector<platform::Weak<Chip>> Chips;
    std::vector<std::vector<int>> chipBets;  // eight tiers
    std::vector<platform::Weak<RouletteCell>> RouletteCells;
    std::vector<int> RouletteCellQueue;
    float pauseBetweenChips = 0.8f, pauseBetweenCells = 0.8f;
    float maxTChips = 0.2f, maxTCells = 0.2f;
    float deepChips = 0.5f, deepCells = 0.5f;
    std::string keyBet = "RouletteChooseChip";
    std::string keyCell = "RouletteChooseCell";
    std::string keyStart = "RoulettePressStart";
    std::string keyWait = "RouletteWait";

    // The panel's parts.
    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> Ball;
    std::vector<platform::Weak<platform::GameObject>> RouletteRotatePartRTs;
    // Placed round the wheel with it, but kept upright: the pocket numbers.
    std::vector<platform::Weak<platform::GameObject>> RouletteAntiRotatePartRTs;
    float numberRadius = 300;
    platform::Weak<platform::Text> StatusText;
    platform::Weak<platform::Text> LastReward;
    platform::Weak<platform::Text> RouletteSum;
    platform::Weak<platform::Text> RouletteBonus;
    platform::Weak<platform::GameObject> OpenButtonGO;
    platform::Weak<platform::GameObject> OpenButtonVoidGO;
    platform::Weak<platform::Button> StartButton;

    // Run-time state.
    platform::Weak<Chip> currentChip;
    platform::Weak<RouletteCell> currentCell;
    int bet = 0;
    bool isRouletting = false;
    RouletteWheel wheel;
    // The last spin's pocket and payout; -1 before the first.
    int lastNumber = -1;
    int lastPayout = -1;

    void Show();
    void Close();
    bool IsRouletteAvailable() const;
    void CheckOpenButton();
    void ChangeChip(Chip* chip);
    void ChangeChoise(RouletteCell* cell);
    void CheckButton();
    void StartRotate();
    void ClickAd();
    void AdComplete();
    bool isActive() const;

    static std::int64_t RouletteSumValue();
    static void RouletteSumValue(std::int64_t value);
    static int RouletteBonusValue();
    static void RouletteBonusValue(int value);

    // The stake tier for the best work power reached: 0 for tier 1 … 7 for tier 8.
    static int TierFor(int workMaxPower);
    static int Payout(int stake, int xBet, bool bonusSpin);
    // Places the ball and the wheel's parts from the motion's angles.
    void ShowWheel();

    static void ResetClassState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    platform::Routine RotateC();
    platform::Routine RotateSoundC();
    platform::Routine ChipHintC();
    platform::Routine CellHintC();
    void CheckResult(int winNumber);
    void Status(const std::string& key);
    void StartChipHint();
    void StartCellHint();
    void ChipsAlpha(float alpha);
    void CellsAlpha(float alpha);

    platform::RoutineHandle chipHint_, cellHint_, sound_, spin_;
};
