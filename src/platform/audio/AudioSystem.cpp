/*
 * Owns the single backend that sound goes through and fills the gap with a null one whenever none
 * is set, so Backend() has one to return even after Shutdown.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/log/DebugLog.h"

namespace platform {

void AudioSystem::Init(bool headless) {
    // The old backend goes first, so its device is closed before another is opened.
    Shutdown();
    if (!headless) backend_ = SdlAudioBackend::Open();
    if (!backend_) {
        if (!headless) DebugLog::Warning("Audio: no sound output; the game runs silent");
        backend_ = std::make_unique<NullAudioBackend>();
    }
}

AudioBackend& AudioSystem::Backend() {
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    return *backend_;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
}

void AudioSystem::Shutdown() { backend_.reset(); }

}  // namespace platform
