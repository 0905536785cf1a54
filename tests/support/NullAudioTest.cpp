/*
 * Gives each test a silent audio backend between two resets of the shared state. The audio system
 * takes ownership of it and the fixture keeps a plain pointer for reading it back, so backend()
 * may be called only between SetUp and TearDown.
 */
#include "support/NullAudioTest.h"

#include "platform/app/StateReset.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Synthesizer.h"

namespace testsupport {

void NullAudioTest::SetUp() {
    platform::StateReset::Run();
    auto backend = std::make_unique<platform::NullAudioBackend>();
    // Taken before the move below, which leaves the unique_ptr empty.
    backend_ = backend.get();
    platform::AudioSystem::UseBackend(std::move(backend));
}

void NullAudioTest::TearDown() {
    platform::StateReset::Run();
    backend_ = nullptr;
}

std::shared_ptr<const platform::AudioClip> NullAudioTest::Clip(
    std::string name, std::initializer_list<float> samples) {
    return std::make_shared<const platform::AudioClip>(
        platform::AudioClip{std::move(name), samples, platform::Synthesizer::SampleRate});
}

}  // namespace testsupport
