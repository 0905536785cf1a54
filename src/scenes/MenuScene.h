#pragma once

#include "platform/scene/Scene.h"

// The "Menu" scene: the title and the way into a life.
class MenuScene {
public:
    static void Build(platform::Scene& scene);
};
