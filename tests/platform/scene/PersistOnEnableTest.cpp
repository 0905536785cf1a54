#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/LifecycleProbe.h"

namespace {

using platform::GameObject;
using platform::Scene;
using platform::SceneManager;
using testing::Contains;
using testsupport::LifecycleProbe;

// Moves its own root into the persistent scene as it is enabled, as the
// run-long components do.
class KeepSelfOnEnable : public platform::Component {
protected:
    void OnEnable() override { SceneManager::DontDestroyOnLoad(&gameObject()); }
};

class PersistOnEnableTest : public testsupport::EngineTest {
protected:
    LifecycleProbe::Journal journal;
};

// The root that follows a root leaving its scene while the scene wakes must
// still wake.
TEST_F(PersistOnEnableTest, RootAfterOneThatLeavesWhileWakingStillWakes) {
    SceneManager::Register("Start", [this](Scene& scene) {
        scene.CreateRoot("Keeper")->AddComponent<KeepSelfOnEnable>();
        scene.CreateRoot("Next")->AddComponent<LifecycleProbe>(&journal, "next");
    });
    SceneManager::LoadScene("Start");

    EXPECT_THAT(journal, Contains("next.OnEnable"));
    EXPECT_NE(SceneManager::PersistentScene().Find("Keeper"), nullptr);
    EXPECT_NE(SceneManager::ActiveScene()->Find("Next"), nullptr);
}

}  // namespace
