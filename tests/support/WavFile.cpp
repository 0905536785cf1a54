/*
 * Writes a 44-byte header and then the samples, with each number going out low byte first through
 * Put, whatever the machine's own byte order. A failed open stays in the stream's state, so the
 * check at the end reports it.
 */
#include "support/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace testsupport {
namespace {

// Put(out, 0x1234, 2) writes 34 and then 12.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const platform::AudioClip& clip, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    // Counts what follows this field: 3 samples are 6 bytes of data, so it holds 42 in a file of
    // 50 bytes.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // mono 16-bit samples and must change together.
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (float sample : clip.samples) {
        // Clamped first, since a louder sample would wrap round to the opposite sign: 0.5 becomes
        // 16384 and -1 becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
        Put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(value)), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace testsupport
