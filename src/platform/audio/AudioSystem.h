#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

// The one audio backend of the run. Sound never stops the game from
// starting: without a device the game runs silent on the null backend.
class AudioSystem {
public:
    // Headless always runs silent; otherwise SDL, falling back to silence.
    static void Init(bool headless);
    // The null backend until Init or UseBackend chose another.
    static AudioBackend& Backend();
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    static void Shutdown();

private:
    static inline std::unique_ptr<AudioBackend> backend_;
};

}  // namespace platform
