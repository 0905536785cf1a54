#pragma once

#include "platform/scene/Scene.h"

// The "Game" scene: the life being played, with the event hub.
class GameScene {
public:
    static void Build(platform::Scene& scene);

private:
    static void BuildSaveFail(platform::GameObject* canvas);
};
