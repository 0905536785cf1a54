#pragma once

#include <functional>

#include "persistence/SaveManager.h"
#include "platform/scene/SceneManager.h"
#include "screen/GameSceneFixture.h"

namespace testsupport {

// The game scene over the game's own data, opened again after a life's
// entries are written, so that the goals and the calendar load them.
class ProgressionFixture : public GameSceneFixture {
protected:
    static void Reopen(const std::function<void()>& write = {}) {
        if (write) write();
        platform::SceneManager::LoadScene("Game");
        Frames(3);
    }
};

}  // namespace testsupport
