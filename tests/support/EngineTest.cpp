#include "support/EngineTest.h"

#include <algorithm>

#include "platform/log/DebugLog.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/GameTime.h"

namespace testsupport {

void EngineTest::SetUp() {
    platform::DebugLog::SetEcho(false);
    ResetEngine();
}

void EngineTest::TearDown() { ResetEngine(); }

void EngineTest::ResetEngine() {
    platform::SceneLoop::RunDeferredDestroys();
    platform::SceneManager::Reset();
    platform::RoutineScheduler::StopAll();
    platform::GameTime::Reset();
    platform::DebugLog::Clear();
}

platform::Scene& EngineTest::LoadEmptyScene(const std::string& name) {
    platform::SceneManager::Register(name, [](platform::Scene&) {});
    platform::SceneManager::LoadScene(name);
    return *platform::SceneManager::ActiveScene();
}

int EngineTest::CountLogged(const std::string& line) {
    const auto& lines = platform::DebugLog::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&line](const auto& l) { return l.text == line; }));
}

}  // namespace testsupport
