#pragma once

#include <memory>
#include <vector>

#include "platform/audio/LazyClip.h"

class Settings;

// Every clip the game plays, made in code. None is made at start: each is
// made on its first play, or ahead of time by a platform::ClipWarmUp, and
// kept for the run.
class SoundBank {
public:
    using Clip = std::shared_ptr<platform::LazyClip>;

    static const SoundBank& Get();
    // Gives a Settings all its clips and the three music tracks.
    static void ApplyTo(Settings& settings);
    // Every clip, those wanted soonest first.
    std::vector<Clip> All() const;

    Clip back;
    Clip noReward, smallReward, mediumReward, bigReward;
    Clip moneySpend, chip, applause, bad, good, openPoint;
    Clip rouletteRotate, rouletteStop;
    Clip slotRotate, slotStop;
    Clip messagePop;
    std::vector<Clip> parrots;
    Clip music1, music2, music3;

private:
    SoundBank();
};
