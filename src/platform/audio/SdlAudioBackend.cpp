/*
 * Plays voices through an SDL device, with two threads at work: the game's calls add and change
 * voices, while SDL's callback renders them into the output buffer. Both use voices_, so the
 * game's side takes a DeviceLock around each access. Open starts a driver and then a device, and
 * driver_ remembers which driver is running so that it is shut down in the matching way.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "platform/audio/Synthesizer.h"
#include "platform/log/DebugLog.h"

namespace platform {

namespace {

// About 23 ms at 44100 Hz: short enough for a click to feel immediate.
constexpr Uint16 BufferFrames = 1024;

}  // namespace

SdlAudioBackend::SdlAudioBackend() : voices_(Synthesizer::SampleRate) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    // The constructor is private, so std::make_unique can't be used here.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    if (backend->StartDriver(Driver::Subsystem) && backend->OpenDevice()) return backend;
    // The error text is read before StopDriver, as later SDL calls may replace it.
    DebugLog::Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                      "); trying the dummy driver");
    // The driver may have started even though its device did not open, so it is stopped before the
    // dummy one is tried.
    backend->StopDriver();
    if (backend->StartDriver(Driver::Dummy) && backend->OpenDevice()) return backend;
    DebugLog::Warning(std::string("Audio: the dummy driver failed too (") + SDL_GetError() + ")");
    return nullptr;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends the callbacks, which read voices_, so it comes before the driver and
    // the members go.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    StopDriver();
}

bool SdlAudioBackend::StartDriver(Driver driver) {
    bool started = driver == Driver::Dummy ? SDL_AudioInit("dummy") == 0
                                           : SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Set only on success, so StopDriver undoes nothing that was not started.
    if (started) driver_ = driver;
    return started;
}

// SDL_AudioInit bypasses the subsystem count, so its driver is shut down directly.
void SdlAudioBackend::StopDriver() {
    if (driver_ == Driver::Subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (driver_ == Driver::Dummy) SDL_AudioQuit();
    driver_ = Driver::None;
}

bool SdlAudioBackend::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = Synthesizer::SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioBackend::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the channel count may differ; SDL converts rate and format for us.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    channels_ = obtained.channels;
    // SDL opens the device paused. channels_ has to be set before this line, since the callback
    // divides by it.
    SDL_PauseAudioDevice(device_, 0);
    DebugLog::Info("Audio: " + Name());
    return true;
}

SdlAudioBackend::DeviceLock::DeviceLock(std::uint32_t device) : device_(device) {
    // SDL does not run the callback while this lock is held; keep the scope short, or the output
    // may run dry.
    SDL_LockAudioDevice(device_);
}

SdlAudioBackend::DeviceLock::~DeviceLock() { SDL_UnlockAudioDevice(device_); }

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // SDL gives the length in bytes: 8192 bytes of stereo floats are 8192 / (4 * 2) = 1024 frames.
    int frames = length / static_cast<int>(sizeof(float) * backend->channels_);
    backend->voices_.Render(reinterpret_cast<float*>(stream), frames, backend->channels_);
}

VoiceId SdlAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                              int /*channel*/) {
    if (!clip || clip->samples.empty()) return 0;
    VoiceId voice = NextVoiceId();
    DeviceLock lock(device_);
    // Clears out voices that have ended since the last Play, so that they don't pile up.
    voices_.RemoveEnded();
    voices_.Add(voice, std::move(clip), volume, loop);
    return voice;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    DeviceLock lock(device_);
    voices_.Remove(voice);
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    DeviceLock lock(device_);
    voices_.SetVolume(voice, volume);
}

void SdlAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    DeviceLock lock(device_);
    voices_.SetPaused(voice, paused);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    // Reading needs the lock as well, because the callback works on the voices from another
    // thread.
    DeviceLock lock(device_);
    return voices_.IsPlaying(voice);
}

float SdlAudioBackend::VoiceVolume(VoiceId voice) const {
    DeviceLock lock(device_);
    return voices_.Volume(voice);
}

std::string SdlAudioBackend::Name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL returns null when no audio driver is running, and a std::string can't be built from
    // null.
    return std::string("SDL (") + (driver != nullptr ? driver : "no driver") + ", " +
           std::to_string(channels_) + " channels)";
}

}  // namespace platform
