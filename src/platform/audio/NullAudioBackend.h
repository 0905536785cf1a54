#pragma once

#include <cstddef>
#include <deque>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

// Silent audio for the headless run and for tests: it keeps the voices and a
// record of the plays, and never advances them, so a clip plays until it is
// stopped. The record keeps the latest plays only, so a long headless run
// does not grow without end.
class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        VoiceId voice;
        std::string clip;
        int channel;
        float volume;
        bool loop;
    };

    NullAudioBackend();

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                 int channel) override;
    void Stop(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;
    float VoiceVolume(VoiceId voice) const override;
    std::string Name() const override { return "null"; }

    static constexpr std::size_t RecordCapacity = 1024;

    // The latest plays, oldest first.
    const std::deque<PlayRecord>& Played() const { return played_; }

private:
    VoiceMixer voices_;
    std::deque<PlayRecord> played_;
};

}  // namespace platform
