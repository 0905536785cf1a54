/*
 * Runs a four-reel slot machine from the press of a button to the payout and the coins. StartSlot
 * takes the stake and fixes the whole outcome in Result before anything moves; SpinC then runs one
 * RotateOneSlot sequence per reel, waits for them and calls Pay, which works from Result and not
 * from where the reels stand. isSlotActive is the shared lock: while it is set, Show, Close and
 * StartSlot return at once. The totals live in a purse outside the instance, which reaches the
 * display through RedrawTotals.
 */
#include "minigames/SlotController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "advertising/AdsController.h"
#include "analytics/FacebookController.h"
#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "minigames/CasinoPurse.h"
#include "minigames/CasinoStake.h"
#include "persistence/SaveManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Text.h"
#include "shell/Settings.h"

using platform::GameObject;
using platform::NextFrame;
using platform::Random;
using platform::Routine;
using platform::WaitForSeconds;

namespace {

float Dt() { return static_cast<float>(platform::GameTime::DeltaTime()); }

// The speed under which a reel is braked, and the blink of a win.
constexpr float CrawlSpeed = 150;
constexpr float SlowDownSeconds = 0.5f;
// The part of maxSpeed left after the slow-down: with the default 2800 a reel goes on at 560 units
// per second.
constexpr float SlowestShare = 0.2f;
// Tied to the number of reels: four steps of 0.25 bring the volume from 1 to exactly 0, and that
// ends the loop in RotateSoundC.
constexpr float BrakeSoundStep = 0.25f;
constexpr float CrawlSeconds = 0.1f;
constexpr int EaseFrames = 40;
constexpr int BlinkSteps = 8;
constexpr double BlinkSeconds = 0.2;
constexpr double WinPause = 2;
constexpr double PressSeconds = 0.1;
constexpr double ReleaseSeconds = 0.5;
constexpr double PayDelay = 0.1;
constexpr double CoinsLinger = 5;
constexpr double MaskAfterLast = 0.2;
// Coins fade out over the last part of their stay.
constexpr double CoinFadeSeconds = 0.8;
constexpr int CoinsPerMultiple = 10;

// Declared ahead because the purse takes its address, while its body reads the purse.
void RedrawTotals();

// The life's totals; a bonus spin pays 15 % more.
constinit CasinoPurse purse({CasinoStake::Slot, 1.15f, &SaveManager::SaveSlotSum, &SaveManager::LoadSlotSum,
                             &SaveManager::SaveSlotBonus, &SaveManager::LoadSlotBonus, &FacebookController::SlotWin,
                             &RedrawTotals});

// The purse is not bound to an instance and may change while there is none; then there is no
// display to redraw.
void RedrawTotals() {
    if (!SlotController::HasInstance()) return;
    SlotController& slot = *SlotController::Instance();
    slot.SlotSum.SetValue(purse.Sum());
    slot.SlotBonus.SetValue(purse.Bonus());
}

// The sound of an outcome; a type of 1 plays none.
std::optional<LuckyType> LuckOf(int slotResultType) {
    switch (slotResultType) {
        case 0: return LuckyType::No;
        case 2: return LuckyType::Small;
        case 3: return LuckyType::Medium;
        case 4: return LuckyType::Big;
        default: return std::nullopt;
    }
}

}  // namespace

// Class-wide totals.

std::int64_t SlotController::SlotSumValue() { return purse.Sum(); }
void SlotController::SlotSumValue(std::int64_t value) { purse.Sum(value); }
int SlotController::SlotBonusValue() { return purse.Bonus(); }
void SlotController::SlotBonusValue(int value) { purse.Bonus(value); }

// The purse and SlotEnd are static and outlive the instance, so they have to be emptied by hand.
void SlotController::ResetClassState() {
    purse.Reset();
    SlotEnd.Clear();
}

// Lifecycle.

void SlotController::OnEnable() {
    purse.Load();
    // The age limit can be reached while the scene runs, so the open button is checked again at
    // each change of day.
    KeepWhileEnabled(EventManager::DayChanged.Connect(this, [this] { CheckOpenButton(); }));
}

void SlotController::OnDisable() {
    // The purse has to learn whether a spin was cut off, so the flag may be cleared only after
    // this call.
    purse.Leave(isSlotActive);
    isSlotActive = false;
}

void SlotController::Start() {
    purse.Resume();
    CheckOpenButton();
}

// Opening and closing.

bool SlotController::isActive() const { return platform::IsShown(FieldGO); }
bool SlotController::isActive2() const { return platform::IsShown(HelpGO); }

bool SlotController::IsSlotAvailable() const { return CasinoStake::OldEnough(minAge); }

void SlotController::CheckOpenButton() {
    CasinoStake::ShowOpenButton(OpenButtonGO, OpenButtonVoidGO, IsSlotAvailable());
}

void SlotController::Show() {
    // Opening again mid-spin would put the running reels back at rest.
    if (isSlotActive) return;
    if (!IsSlotAvailable()) {
        CasinoStake::SayTooYoung(CasinoStake::Slot);
        return;
    }
    FacebookController::SlotEnter();
    // -1 matches no outcome, so both sequences skip the win display and go straight to their idle
    // loops, which hold still until the field is shown.
    StartLamps(-1);
    StartX(-1);
    CasinoStake::CloseMessage();
    platform::SetShown(FieldGO, true);
    Initiate();
}

void SlotController::Close() {
    if (isSlotActive) return;
    platform::SetShown(HelpGO, false);
    platform::SetShown(FieldGO, false);
}

void SlotController::CloseHelp() { platform::SetShown(HelpGO, false); }

// The next multiple of ten strictly above a sixteenth of the salaries. For 1000: 62.5 / 10 + 1 =
// 7.25, floored to 7, gives 70. An exact multiple still moves up, so 1600 gives 110, and no salary
// at all gives 10.
int SlotController::StakeFor(int sumSalary) {
    return 10 * static_cast<int>(std::floor(static_cast<float>(sumSalary) * 0.0625f / 10 + 1));
}

void SlotController::Initiate() {
    ShowButtons();
    for (const PressButton* button : {&StartButton, &AdButton, &AskButton}) {
        for (const auto* part : {&button->normal, &button->lit}) {
            if (GameObject* o = part->Get()) o->Transform().anchoredPosition.y = 0;
        }
    }
    // StartLamps may have stopped a sequence in the middle of its fire blink, which would leave
    // the fire picture on top.
    LightTop(false);
    bet = std::min(StakeFor(ItemsController::SumSalary()), CasinoTuning::MaxStake);
    for (const auto* cost : {&CostText1, &CostText2}) {
        if (platform::Text* text = cost->Get()) text->text = F::GetString(bet);
    }
    SlotWin.SetValue(0);
    for (auto& reel : Slots) {
        // Bounded by both sizes, so a reel set up with fewer or more symbols than there are rest
        // positions is not read past its end.
        for (std::size_t i = 0; i < reel.size() && i < RestPositions.size(); ++i) {
            reel[i].Position(RestPositions[i]);
            reel[i].Initiate(0);
        }
    }
}

void SlotController::ShowButtons() {
    for (const PressButton* button : {&StartButton, &AdButton, &AskButton}) {
        platform::SetShown(button->normal, true);
        platform::SetShown(button->lit, false);
    }
}

// The three buttons.

void SlotController::PressStartDown() {
    // The spin is requested before the press is animated, because PressC looks at isSlotActive
    // after its downward part to choose the lit picture.
    StartSlot(-1);
    StartRoutine(PressC(StartButton));
}

void SlotController::PressAdDown() {
    StartRoutine(PressC(AdButton));
    ClickAd();
}

void SlotController::PressAskDown() {
    platform::SetShown(HelpGO, true);
    StartRoutine(PressC(AskButton));
}

void SlotController::ClickAd() { AdsController::ShowAd(AdType::Slot, nullptr); }

void SlotController::AdComplete() { purse.AddAdSpins(); }

// Grants the same spins as a completed advertisement, without showing one.
void SlotController::PressAdTutor() { AdComplete(); }

// Takes the button by value: the sequence outlives the call, and the copy in its frame is what the
// place lambda refers to.
Routine SlotController::PressC(PressButton button) {
    const auto place = [&button](float y) {
        for (const auto* part : {&button.normal, &button.lit}) {
            if (GameObject* o = part->Get()) o->Transform().anchoredPosition.y = y;
        }
    };
    for (float t = 0; t < PressSeconds;) {
        co_await NextFrame{};
        t += Dt();
        place(PressDepth * std::min(1.0f, t / static_cast<float>(PressSeconds)));
    }
    // A press that started no spin keeps the normal picture. The lit one stays after the release
    // until ShowButtons swaps it back at the end of SpinC.
    if (isSlotActive) {
        platform::SetShown(button.normal, false);
        platform::SetShown(button.lit, true);
    }
    co_await NextFrame{};
    for (float t = 0; t < ReleaseSeconds;) {
        co_await NextFrame{};
        t += Dt();
        place(PressDepth * (1 - std::min(1.0f, t / static_cast<float>(ReleaseSeconds))));
    }
}

// The draw.

SlotResult SlotController::ChooseVariant(const std::vector<SlotResult>& results, int needVar) {
    SlotResult result;
    if (results.empty()) return result;
    // The first variant is the fallback, should rounding keep the running sum below the drawn
    // value.
    result.CopyBy(results[0]);
    float sum = 0;
    for (const SlotResult& r : results) sum += r.chance;
    const float drawn = Random::Range(0.0f, sum);
    float running = 0;
    // Each variant owns a stretch of the sum as long as its chance. With chances 50, 30 and 20 and
    // 65 drawn, the running sum is 50, then 80, so the second variant is taken. The chances need
    // not add up to 100.
    for (const SlotResult& r : results) {
        running += r.chance;
        if (running >= drawn) {
            result.CopyBy(r);
            break;
        }
    }
    // A forced variant replaces the drawn one; an index outside the table leaves the draw as it
    // is.
    if (needVar >= 0 && needVar < static_cast<int>(results.size())) result.CopyBy(results[needVar]);

    std::vector<int> order{0, 1, 2, 3};
    // Shuffles which reels carry the match, so a pair is not always on the first two. Without a
    // match the symbols are random and distinct anyway, and the order can stay.
    if (result.slotResultType != 0) {
        std::vector<int> left = order;
        for (int& reel : order) {
            const int pick = Random::Range(0, static_cast<int>(left.size()));
            reel = left[static_cast<std::size_t>(pick)];
            left.erase(left.begin() + pick);
        }
    }
    for (int i = 0; i < Reels; ++i) result.v.push_back(i);
    std::vector<int> pool{0, 1, 2, 3, 4, 5};
    int matched = 0;
    // The first slotResultType places share one symbol, the rest get others. For a plain three of
    // a kind, j = 0 picks say 4, j = 1 and 2 repeat it, and j = 3 draws from the remaining 0, 1,
    // 2, 3, 5, say 0. With order 2, 0, 3, 1 the reels then read 4, 0, 4, 4.
    for (int j = 0; j < Reels; ++j) {
        int symbol = matched;
        if (j >= result.slotResultType || j == 0) {
            // The match's own symbol is never the seven unless it is a match of sevens.
            const bool first = j < result.slotResultType;
            const int pick = first && result.is7 ? 0
                             : first            ? Random::Range(1, static_cast<int>(pool.size()))
                                                : Random::Range(0, static_cast<int>(pool.size()));
            symbol = pool[static_cast<std::size_t>(pick)];
            // A used symbol leaves the pool, so no later reel can match by chance and show more
            // than the outcome pays.
            pool.erase(pool.begin() + pick);
            if (first) matched = symbol;
        }
        result.v[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])] = symbol;
    }
    return result;
}

// Types 0 and 1 pay nothing. A plain pair has multiplier 1, a pair of sevens 2, and four sevens
// reach the highest, 5.
int SlotController::Multiplier(const SlotResult& result) {
    switch (result.slotResultType) {
        case 4: return result.is7 ? 5 : 4;
        case 3: return result.is7 ? 4 : 2;
        case 2: return result.is7 ? 2 : 1;
        default: return 0;
    }
}

int SlotController::Payout(int stake, int multiplier, bool bonusSpin) {
    return purse.Payout(stake, multiplier, bonusSpin);
}

// The spin.

void SlotController::StartSlot(int needVar) {
    // Both checks come before the stake is taken, so a refused press costs nothing and leaves the
    // running Result alone.
    if (isSlotActive || !CasinoStake::CanStart(bet)) return;
    purse.Take(bet);
    Result = ChooseVariant(Results, needVar);
    StopRoutine(spin_);
    spin_ = StartRoutine(SpinC());
}

Routine SlotController::SpinC() {
    FacebookController::SlotStart();
    isSlotActive = true;
    platform::SetShown(TapCatcherGO, true);
    std::array<float, Reels> times{};
    for (int k = 0; k < Reels; ++k) times[k] = Random::Range(extraSeconds[k][0], extraSeconds[k][1]);
    StopRoutine(sound_);
    // Must be back at 1 before the sound sequence starts, since the last spin left it at 0 and the
    // loop would end at once.
    rotateSoundVolume = 1;
    sound_ = StartRoutine(RotateSoundC());
    float total = 0;
    for (int k = 0; k < Reels; ++k) {
        // The times add up, so the reels stop one after another from the left index on: draws of
        // 1, 0.5, 0.5 and 0.5 seconds let them run 1, 1.5, 2 and 2.5 seconds.
        total += times[k];
        StopRoutine(reels_[k]);
        reels_[k] = StartRoutine(RotateOneSlot(k, total, Result.v[static_cast<std::size_t>(k)]));
    }
    // Every reel, not only the last: the pay line must show the outcome when it pays.
    co_await platform::WaitWhile{[this] {
        return std::any_of(reels_.begin(), reels_.end(), [](const auto& reel) { return reel.IsRunning(); });
    }};
    co_await WaitForSeconds{timeToWait};
    co_await WaitForSeconds{PayDelay};
    Pay();
    co_await WaitForSeconds{timeToWait};
    ShowButtons();
    // The lock opens only after the payout and the pause behind it, so a new spin cannot replace
    // Result or bet before Pay has read them.
    isSlotActive = false;
    platform::SetShown(TapCatcherGO, false);
}

Routine SlotController::RotateSoundC() {
    while (rotateSoundVolume > 0) {
        Settings::PlayClip(clipRotate, rotateSoundVolume);
        const double length = clipRotate ? clipRotate->Get()->Length() : 0;
        // The lower limit keeps a missing or empty clip from restarting without a pause. A lower
        // volume is heard from the next repeat on.
        co_await WaitForSeconds{std::max(length, 0.05)};
    }
}

// Moves the reel down by s, or up when s is negative. A symbol that falls below -border re-enters
// offset higher: -480 moved by 47 is -527 and becomes 313. The offset of 840 equals six symbols
// 140 apart, so the spacing survives the wrap; change one and the other must follow.
void SlotController::MoveSlot(int reel, float s, float speed) {
    // The ghosts grow from 0 at copySpeed to maxCopyAlfa at maxSpeed; with the defaults, 1850
    // gives 950 * 0.3 / 1900 = 0.15. Below copySpeed the value would be negative and is held at 0.
    // The two speeds must differ.
    const float copyK =
        std::max(0.0f, (speed - copySpeed) * maxCopyAlfa / (maxSpeed - copySpeed));
    for (SlotOne& symbol : Slots[static_cast<std::size_t>(reel)]) {
        float y = symbol.Position() - s;
        if (y < -border) y += offset;
        symbol.Position(y);
        symbol.SetCopy(copyK);
    }
}

// Speeds up, runs for myTime, slows to a fifth, then lines up on the target symbol and brakes it
// onto the pay line. The outcome decides only where this ends, not how long the fast run lasts.
Routine SlotController::RotateOneSlot(int reel, float myTime, int finishIndex) {
    float speed = 0;
    for (float t = 0; t < timeToStart;) {
        co_await NextFrame{};
        const float dt = Dt();
        t += dt;
        speed = maxSpeed * std::min(1.0f, t / timeToStart);
        MoveSlot(reel, speed * dt, speed);
    }
    for (float t = 0; t < myTime;) {
        co_await NextFrame{};
        const float dt = Dt();
        t += dt;
        MoveSlot(reel, maxSpeed * dt, maxSpeed);
    }
    for (float t = 0; t < SlowDownSeconds;) {
        co_await NextFrame{};
        const float dt = Dt();
        t += dt;
        speed = maxSpeed * (1 - (1 - SlowestShare) * std::min(t, SlowDownSeconds) / SlowDownSeconds);
        MoveSlot(reel, speed * dt, speed);
    }
    speed = SlowestShare * maxSpeed;
    // Held by reference across the waits, so the reel's vector must not be resized during a spin.
    const SlotOne& target = Slots[static_cast<std::size_t>(reel)][static_cast<std::size_t>(finishIndex)];
    // First lets the target pass the pay line, then follows it until the wrap brings it back to
    // the top. Braking thus starts from a known height, about offset - border = 350, wherever the
    // symbol was.
    while (target.Position() > 0) {
        co_await NextFrame{};
        MoveSlot(reel, speed * Dt(), speed);
    }
    while (target.Position() < 0) {
        co_await NextFrame{};
        MoveSlot(reel, speed * Dt(), speed);
    }
    // From v * v / (2 * d), the deceleration that would stop the reel over d: 560 * 560 / 2 / 350
    // = 448. Braking ends at CrawlSpeed after about 325 units, and the crawl adds 15, which leaves
    // some 10 units for the easing.
    const float brake = speed * speed * 0.5f / (offset - border);
    rotateSoundVolume -= BrakeSoundStep;
    while (speed > CrawlSpeed) {
        co_await NextFrame{};
        const float dt = Dt();
        speed = std::max(CrawlSpeed, speed - brake * dt);
        MoveSlot(reel, speed * dt, speed);
    }
    Settings::PlayClip(clipStop, 1);
    for (float t = 0; t < CrawlSeconds;) {
        co_await NextFrame{};
        const float dt = Dt();
        t += dt;
        MoveSlot(reel, speed * dt, speed);
    }
    // Each frame covers a tenth of what is left, from either side of the line, since a target
    // below it gives a negative step. After 40 frames about 1.5 % remains, and the last move after
    // the loop removes it.
    for (int i = 0; i < EaseFrames; ++i) {
        co_await NextFrame{};
        MoveSlot(reel, target.Position() / 10, 0);
    }
    MoveSlot(reel, target.Position(), 0);
}

// A reel without symbols reports -1; of two symbols equally near, the lower index wins.
std::array<int, SlotController::Reels> SlotController::ShownSymbols() const {
    std::array<int, Reels> shown{-1, -1, -1, -1};
    for (int k = 0; k < Reels; ++k) {
        float nearest = 1e9f;
        const auto& reel = Slots[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < reel.size(); ++i) {
            const float distance = std::abs(reel[i].Position());
            if (distance < nearest) {
                nearest = distance;
                shown[static_cast<std::size_t>(k)] = static_cast<int>(i);
            }
        }
    }
    return shown;
}

void SlotController::Pay() {
    const int multiplier = Multiplier(Result);
    lastPayout = purse.Pay(bet, multiplier, LuckOf(Result.slotResultType));
    SlotWin.SetValue(lastPayout);
    // Raised after lastPayout and the win display are set, so a listener can read the new values.
    SlotEnd.Raise();
    StartX(Result.slotResultType);
    // Only sevens change the lamps; after any other outcome their idle chase simply goes on.
    if (Result.is7) StartLamps(Result.slotResultType);
    if (multiplier > 0) SpawnCoins(multiplier * CoinsPerMultiple, true);
}

// Indicators and lamps.

void SlotController::StartX(int n) {
    StopRoutine(indicators_);
    indicators_ = StartRoutine(ChangeXC(n));
}

void SlotController::StartLamps(int n) {
    StopRoutine(lamps_);
    lamps_ = StartRoutine(ChangeLampC(n));
}

void SlotController::LightX(int lit) {
    for (int i = 0; i < static_cast<int>(XImages.size()); ++i) {
        if (platform::Image* image = XImages[static_cast<std::size_t>(i)].Get()) {
            // Image 0 stands for a match of 2, so lit = 3 lights image 1. A lit of 0 fits no image
            // and turns them all off.
            image->color = i + 2 == lit ? xActive : xInactive;
        }
    }
}

void SlotController::LightLamps(const std::function<bool(int)>& on) {
    for (int i = 0; i < static_cast<int>(Lamps.size()); ++i) {
        if (platform::Image* lamp = Lamps[static_cast<std::size_t>(i)].Get()) {
            lamp->color = on(i) ? lampOn : lampOff;
        }
    }
}

void SlotController::LightTop(bool fire) {
    if (platform::Image* top = TopImage.Get()) top->sprite = fire ? topFire : topNormal;
}

Routine SlotController::ChangeXC(int n) {
    if (n == 0) {
        LightX(0);
        co_await WaitForSeconds{WinPause};
    } else if (n >= 2) {
        for (int i = 0; i < BlinkSteps; ++i) {
            LightX(n);
            co_await WaitForSeconds{BlinkSeconds};
            LightX(0);
            co_await WaitForSeconds{BlinkSeconds};
        }
    }
    // The idle loop runs in this same sequence, so a replacement stops it too.
    for (;;) {
        co_await platform::WaitWhile{[this] { return !isActive(); }};
        // Looked at once per sweep, so a sweep that has begun runs through 2, 3 and 4 even if the
        // spin ends meanwhile.
        if (isSlotActive) {
            for (int lit = 2; lit <= 4; ++lit) {
                LightX(lit);
                co_await WaitForSeconds{lampDelay};
            }
        } else {
            LightX(0);
            co_await NextFrame{};
        }
    }
}

Routine SlotController::ChangeLampC(int n) {
    if (n == 0) {
        LightLamps([](int) { return false; });
        co_await WaitForSeconds{WinPause};
    } else if (n == 2 || n == 3) {
        const int every = n == 2 ? 3 : 2;
        for (int step = 0; step < BlinkSteps; ++step) {
            // A moving pattern: every third lamp for a pair, every second for three. At step 4
            // with a pair, 4 % 3 = 1 lights lamps 1, 4, 7 and so on.
            LightLamps([every, step](int i) { return i % every == step % every; });
            co_await WaitForSeconds{BlinkSeconds};
        }
        LightLamps([](int) { return false; });
    } else if (n == 4) {
        for (int step = 0; step < BlinkSteps; ++step) {
            const bool even = step % 2 == 0;
            LightLamps([even](int) { return even; });
            LightTop(even);
            co_await WaitForSeconds{BlinkSeconds};
        }
        LightTop(false);
        co_await WaitForSeconds{WinPause};
        LightLamps([](int) { return false; });
    }
    for (;;) {
        co_await platform::WaitWhile{[this] { return !isActive(); }};
        // An empty list would make the remainder below a division by zero. lampN is a member, so
        // the chase continues where the last one stopped.
        if (!Lamps.empty()) {
            lampN = (lampN + 1) % static_cast<int>(Lamps.size());
            const int lit = lampN;
            LightLamps([lit](int i) { return i == lit; });
        }
        co_await WaitForSeconds{lampDelay};
    }
}

// The coin shower.

void SlotController::SpawnCoins(int number, bool needMask) {
    // The handle is not kept, so a new shower does not stop one still falling. The limit of 500
    // bounds the objects a single call can create.
    StartRoutine(SpawnCoinsC(std::clamp(number, 0, 500), needMask));
}

int SlotController::CoinCount() const {
    const GameObject* parent = CoinParent.Get();
    if (parent == nullptr) return 0;
    // Coins marked for destruction may still be children of the parent and are not counted.
    return static_cast<int>(std::count_if(parent->Children().begin(), parent->Children().end(),
                                          [](const auto& c) { return !c->IsPendingDestroy(); }));
}

Routine SlotController::SpawnCoinsC(int number, bool needMask) {
    GameObject* parent = CoinParent.Get();
    if (parent == nullptr) co_return;
    const auto mask = [this](bool on) {
        if (GameObject* m = MaskGO.Get()) {
            if (auto* clip = m->GetComponent<platform::Mask>()) clip->SetEnabled(on);
        }
    };
    mask(needMask);
    // Weak references, because the coins are touched again seconds later and may have been
    // destroyed by then.
    std::vector<platform::Weak<GameObject>> coins;
    const auto spread = [](float half) { return Random::Range(-half, half); };
    for (int i = 0; i < number; ++i) {
        GameObject* coin = parent->CreateChild("Coin");
        coin->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {coinSize, coinSize});
        auto* image = coin->AddComponent<platform::Image>();
        image->sprite = coinSprite;
        image->raycastTarget = false;
        auto* body = coin->AddComponent<platform::Rigidbody>();
        body->position = {spread(coinDPosition.x), spread(coinDPosition.y), spread(coinDPosition.z)};
        body->velocity = {spread(coinDForce.x), Random::Range(coinDFYmin, coinDForce.y),
                          spread(coinDForce.z)};
        body->angularVelocity = {spread(coinDAngle.x), coinDAngle.y, spread(coinDAngle.z)};
        body->Show();
        coins.emplace_back(coin);
        // Without a delay all coins appear in one go; with one, the early coins stay longer, as
        // the fade is timed from the last.
        if (coinDelay > 0) co_await WaitForSeconds{coinDelay};
    }
    co_await WaitForSeconds{MaskAfterLast};
    mask(false);
    // The fade belongs to the stay: 4.2 seconds at full strength and 0.8 fading make up the 5
    // seconds after the mask is lifted.
    co_await WaitForSeconds{CoinsLinger - CoinFadeSeconds};
    for (double t = 0; t < CoinFadeSeconds;) {
        co_await NextFrame{};
        t += platform::GameTime::DeltaTime();
        const float alpha = 1 - static_cast<float>(std::min(1.0, t / CoinFadeSeconds));
        for (const auto& coin : coins) {
            if (GameObject* c = coin.Get()) c->GetComponent<platform::Image>()->color.a = alpha;
        }
    }
    for (const auto& coin : coins) {
        if (GameObject* c = coin.Get()) platform::Destroy(c);
    }
}
