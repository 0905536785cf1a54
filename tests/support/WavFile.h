#pragma once

#include <filesystem>

#include "platform/audio/AudioClip.h"

namespace testsupport {

// Writes a clip as 16-bit mono PCM, so a synthesized sound can be opened in
// any audio tool; false when the file cannot be written.
bool WriteWav(const platform::AudioClip& clip, const std::filesystem::path& path);

}  // namespace testsupport
