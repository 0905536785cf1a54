#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "minigames/CasinoTuning.h"
#include "minigames/SlotOne.h"
#include "minigames/SlotResult.h"
#include "minigames/SlotSpecialNumber.h"
#include "platform/audio/LazyClip.h"
#include "platform/events/OwnedEvent.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

// The slot machine: four reels of six symbols, a fixed stake, bonus spins
// for a rewarded advertisement and a help card. The outcome of a spin is
// drawn from the weighted table first; the reels then run and stop on
// symbols that show it. Its coin shower is the roulette's too.
class SlotController : public Singleton<SlotController> {
public:
    using Clip = std::shared_ptr<platform::LazyClip>;

    static constexpr int Reels = 4;
    static constexpr int Symbols = CasinoTuning::SymbolCount;
    // Where the six symbols of a reel rest, index 0 first; 0 is the pay line.
    static constexpr std::array<float, Symbols> RestPositions{280, 140, 0, -140, -280, -420};
    static constexpr float PressDepth = 10;

    // A button drawn as a normal and a lit picture, both pressed down together.
    struct PressButton {
        platform::Weak<platform::GameObject> normal;
        platform::Weak<platform::GameObject> lit;
    };

    static inline platform::OwnedEvent<SlotController> SlotEnd;

    // The designer's numbers.
    int minAge = 21;
    std::vector<SlotResult> Results;
    std::array<std::array<float, 2>, Reels> extraSeconds{};
    float maxSpeed = 2800;
    float copySpeed = 900;
    float maxCopyAlfa = 0.3f;
    float timeToStart = 0.3f;
    float timeToWait = 0.7f;
    float border = 490;
    float offset = 840;
    Clip clipRotate, clipStop;
    platform::Vec3 coinDPosition, coinDForce, coinDAngle;
    float coinDFYmin = 0;
    float coinDelay = 0;
    float coinSize = 96;
    std::string coinSprite;
    float lampDelay = 0.12f;

    // The machine's parts.
    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> HelpGO;
    platform::Weak<platform::GameObject> TapCatcherGO;
    platform::Weak<platform::GameObject> OpenButtonGO;
    platform::Weak<platform::GameObject> OpenButtonVoidGO;
    platform::Weak<platform::GameObject> MaskGO;
    platform::Weak<platform::GameObject> CoinParent;
    SlotSpecialNumber SlotWin, SlotSum, SlotBonus;
    PressButton StartButton, AdButton, AskButton;
    platform::Weak<platform::Text> CostText1, CostText2;
    std::array<platform::Weak<platform::Image>, 3> XImages;  // the 2, 3 and 4 indicators
    platform::Color xActive, xInactive;
    platform::Weak<platform::Image> TopImage;
    std::string topNormal, topFire;
    std::vector<platform::Weak<platform::Image>> Lamps;
    platform::Color lampOn, lampOff;
    std::array<std::vector<SlotOne>, Reels> Slots;

    // Run-time state.
    int bet = 0;
    bool isSlotActive = false;
    SlotResult Result;
    float rotateSoundVolume = 1;
    int lampN = 0;
    // The last paid spin, for the display and the dump; -1 before the first.
    int lastPayout = -1;

    void Show();
    void Close();
    void CloseHelp();
    bool IsSlotAvailable() const;
    void CheckOpenButton();
    void PressStartDown();
    void PressAdDown();
    void PressAskDown();
    void ClickAd();
    void AdComplete();
    void PressAdTutor();
    void StartSlot(int needVar);
    void SpawnCoins(int number, bool needMask);

    bool isActive() const;
    bool isActive2() const;
    // The symbol on the pay line of each reel (the one nearest it).
    std::array<int, Reels> ShownSymbols() const;
    int CoinCount() const;

    static std::int64_t SlotSumValue();
    static void SlotSumValue(std::int64_t value);
    static int SlotBonusValue();
    static void SlotBonusValue(int value);

    // Draws an outcome from the table by weight (or takes variant needVar
    // when it is 0 or more) and gives each reel its symbol.
    static SlotResult ChooseVariant(const std::vector<SlotResult>& results, int needVar);
    static int Multiplier(const SlotResult& result);
    // The payout of a stake at a multiplier, with or without a bonus spin.
    static int Payout(int stake, int multiplier, bool bonusSpin);
    static int StakeFor(int sumSalary);

    static void ResetClassState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    platform::Routine SpinC();
    platform::Routine RotateSoundC();
    platform::Routine RotateOneSlot(int reel, float myTime, int finishIndex);
    platform::Routine PressC(PressButton button);
    platform::Routine ChangeXC(int n);
    platform::Routine ChangeLampC(int n);
    platform::Routine SpawnCoinsC(int number, bool needMask);

    void Initiate();
    void Pay();
    void MoveSlot(int reel, float s, float speed);
    void ShowButtons();
    void StartX(int n);
    void StartLamps(int n);
    void LightX(int lit);
    void LightLamps(const std::function<bool(int)>& on);
    void LightTop(bool fire);

    platform::RoutineHandle spin_, sound_, lamps_, indicators_;
    std::array<platform::RoutineHandle, Reels> reels_;
};
