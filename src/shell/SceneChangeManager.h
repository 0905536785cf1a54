#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// Moves between "Menu" and "Game" behind a full-screen veil: fade in, load
// the other scene asynchronously with loading dots, fade out. It lives on
// across scene changes; every timing runs on real time.
class SceneChangeManager : public Singleton<SceneChangeManager> {
public:
    platform::Weak<platform::GameObject> veilLayerGO;
    platform::Weak<platform::Image> blindImage;
    platform::Weak<platform::GameObject> loadingGO;
    platform::Weak<platform::Text> loadingPoint;

    float timeBlind = 0.35f;
    float pointDelay = 0.3f;
    float debugTime = 0.4f;
    float dt = 0.015f;

    static void OpenGame();
    static void OpenMenuMain();
    // The same transition as OpenMenuMain, whatever the argument.
    static void OpenMenuEpitaph(bool isWin);
    void OpenScene(bool needMenu, bool isWin);

    void StartBlind(platform::Color color, bool needLoading);
    void StopBlind();
    void StartDeBlind();
    void StopDeBlind();
    void StartLoadingPoints();
    void StopLoadingPoints();

    static bool IsBlindingNow();
    static bool IsDeBlindingNow();
    // A whole transition runs, its load included.
    static bool IsLoadingNow();

protected:
    void OnSetMeInstance() override;
    void OnFindOtherInstance() override;

private:
    platform::Routine OpenSceneRoutine(bool needMenu, bool isWin);
    platform::Routine FadeC(platform::Color from, platform::Color to, bool hideAtEnd);
    platform::Routine LoadingPointsC();
    void SetVeil(platform::Color color);
    platform::Color VeilColor() const;

    platform::RoutineHandle blindRun;
    platform::RoutineHandle deBlindRun;
    platform::RoutineHandle loadingPointsRun;
    platform::RoutineHandle sceneRun;
};
