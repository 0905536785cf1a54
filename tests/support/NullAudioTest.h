#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"

namespace testsupport {

// Resets the class-wide state (platform::StateReset) around each test and
// puts a fresh silent backend in the audio system, so plays
// can be read back from its record.
class NullAudioTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::NullAudioBackend& backend() { return *backend_; }
    // A short clip of the given samples at the mixing rate.
    static std::shared_ptr<const platform::AudioClip> Clip(
        std::string name, std::initializer_list<float> samples = {0.5f});

private:
    platform::NullAudioBackend* backend_ = nullptr;
};

}  // namespace testsupport
