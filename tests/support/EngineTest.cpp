/*
 * Resets the engine on both sides of a test, with the log's echo off, and gives tests an empty
 * scene and a count of matching log lines.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "platform/app/StateReset.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/SceneManager.h"

namespace testsupport {

void EngineTest::SetUp() {
    platform::DebugLog::SetEcho(false);
    ResetEngine();
}

void EngineTest::TearDown() { ResetEngine(); }

void EngineTest::ResetEngine() { platform::StateReset::Run(); }

platform::Scene& EngineTest::LoadEmptyScene(const std::string& name) {
    platform::SceneManager::Register(name, [](platform::Scene&) {});
    platform::SceneManager::LoadScene(name);
    // Relies on the scene being active once LoadScene returns, as no frame is stepped here.
    return *platform::SceneManager::ActiveScene();
}

int EngineTest::CountLogged(const std::string& line) {
    const auto& lines = platform::DebugLog::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&line](const auto& l) { return l.text == line; }));
}

}  // namespace testsupport
