#pragma once

namespace platform {
class Scene;
}
class SceneChangeManager;

// The veil of the scene changes, on a canvas above every other, with its
// loading dots; it is moved to the objects that survive scene loads.
class SceneVeilBuilder {
public:
    static constexpr int SortingOrder = 1000;

    // Builds it unless a manager already lives on from an earlier scene.
    static SceneChangeManager* Build(platform::Scene& scene);
};
