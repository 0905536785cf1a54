#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

class Settings;

// Every clip the game plays, made in code on first use and kept for the run.
class SoundBank {
public:
    using Clip = std::shared_ptr<const platform::AudioClip>;

    static const SoundBank& Get();
    // Gives a Settings all its clips and the three music tracks.
    static void ApplyTo(Settings& settings);

    Clip back;
    Clip noReward, smallReward, mediumReward, bigReward;
    Clip moneySpend, chip, applause, bad, good, openPoint;
    Clip rouletteRotate, rouletteStop;
    Clip messagePop;
    std::vector<Clip> parrots;
    Clip music1, music2, music3;

private:
    SoundBank();
};
