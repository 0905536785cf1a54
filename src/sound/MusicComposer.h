#pragma once

#include "platform/audio/AudioClip.h"

// The three music loops of the game, rising with the career: each is sixteen
// bars of its own key, tempo and band, built note by note.
class MusicComposer {
public:
    // A busker's tune in C major: guitar-like plucks, bass and a shaker.
    static platform::AudioClip Modest();
    // Office swing in A minor: walking bass, electric piano, drums.
    static platform::AudioClip Busier();
    // A march in D major: brass, strings, arpeggios and timpani.
    static platform::AudioClip Triumphant();
};
