#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceMixer.h"

namespace platform {

// Real output through an SDL audio device (float samples, 44100 Hz, mono or
// stereo). The voices are mixed in SDL's callback; every call from the game
// holds the device lock while it touches them.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device; when that fails, tries once more with SDL's
    // dummy driver. Null when neither works (the caller goes silent).
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                 int channel) override;
    void Stop(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;
    float VoiceVolume(VoiceId voice) const override;
    std::string Name() const override;

private:
    enum class Driver { None, Subsystem, Dummy };

    class DeviceLock {
    public:
        explicit DeviceLock(std::uint32_t device);
        ~DeviceLock();
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;

    private:
        std::uint32_t device_;  // an SDL_AudioDeviceID
    };

    SdlAudioBackend();
    bool StartDriver(Driver driver);
    void StopDriver();
    bool OpenDevice();
    static void Callback(void* self, std::uint8_t* stream, int length);

    Driver driver_ = Driver::None;
    std::uint32_t device_ = 0;  // an SDL_AudioDeviceID
    int channels_ = 0;
    VoiceMixer voices_;
};

}  // namespace platform
