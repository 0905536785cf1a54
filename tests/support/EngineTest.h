#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Scene.h"

namespace testsupport {

// Puts the engine's and the game's class-wide state back as a new process
// has it (platform::StateReset) before and after each test, so no test sees
// another's objects; the test's own members are still alive at the reset.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads an empty scene with this name and returns it, ready for objects
    // that wake as soon as they are created.
    static platform::Scene& LoadEmptyScene(const std::string& name = "Test");
    // How many log lines read exactly so.
    static int CountLogged(const std::string& line);

private:
    static void ResetEngine();
};

}  // namespace testsupport
