#include "shell/SceneChangeManager.h"

#include <algorithm>

#include "core/TimeController.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

using platform::Color;
using platform::Routine;
using platform::WaitForSecondsRealtime;

namespace {

constexpr int MaxPoints = 3;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

Color Blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace

void SceneChangeManager::OnSetMeInstance() {
    platform::SceneManager::DontDestroyOnLoad(&gameObject());
}

// The first manager goes on with its transition; the newcomer removes itself.
void SceneChangeManager::OnFindOtherInstance() {
    SetEnabled(false);
    platform::Destroy(&gameObject());
}

void SceneChangeManager::OpenGame() { Instance()->OpenScene(false, false); }

void SceneChangeManager::OpenMenuMain() { Instance()->OpenScene(true, false); }

void SceneChangeManager::OpenMenuEpitaph(bool /*isWin*/) { OpenMenuMain(); }

// A transition asked for while one runs is dropped: the scene it would load
// is already on its way.
void SceneChangeManager::OpenScene(bool needMenu, bool isWin) {
    if (sceneRun.IsRunning()) return;
    sceneRun = StartRoutine(OpenSceneRoutine(needMenu, isWin));
}

Routine SceneChangeManager::OpenSceneRoutine(bool needMenu, bool isWin) {
    StartBlind(isWin ? Color::White() : Color::Black(), !isWin);
    co_await WaitForSecondsRealtime{timeBlind + debugTime};
    if (!isWin) StartLoadingPoints();
    const std::string scene = needMenu ? "Menu" : "Game";
    // The load is kept here and polled through a plain pointer: a temporary
    // awaiter owning a shared pointer does not survive g++ 12's coroutines.
    const auto load = platform::SceneManager::LoadSceneAsync(scene);
    const platform::AsyncOperation* loading = load.get();
    co_await platform::WaitWhile{[loading] { return loading->progress() < 1; }};
    if (!needMenu) TimeController::SetPause(true);
    co_await WaitForSecondsRealtime{debugTime};
    StopLoadingPoints();
    StartDeBlind();
    co_await WaitForSecondsRealtime{timeBlind + debugTime};
    if (!needMenu) TimeController::SetPause(false);
}

void SceneChangeManager::StartBlind(Color color, bool /*needLoading*/) {
    StopBlind();
    StopDeBlind();
    if (veilLayerGO) veilLayerGO->SetActive(true);
    blindRun = StartRoutine(FadeC(WithAlpha(color, 0), color, false));
}

void SceneChangeManager::StopBlind() { StopRoutine(blindRun); }

void SceneChangeManager::StartDeBlind() {
    StopBlind();
    StopDeBlind();
    const Color from = VeilColor();
    deBlindRun = StartRoutine(FadeC(from, WithAlpha(from, 0), true));
}

void SceneChangeManager::StopDeBlind() { StopRoutine(deBlindRun); }

// Steps of dt real seconds; the end colour is set exactly at the end.
Routine SceneChangeManager::FadeC(Color from, Color to, bool hideAtEnd) {
    for (float t = 0; t < timeBlind; t += dt) {
        SetVeil(Blend(from, to, std::clamp(t / timeBlind, 0.0f, 1.0f)));
        co_await WaitForSecondsRealtime{dt};
    }
    SetVeil(to);
    if (hideAtEnd && veilLayerGO) veilLayerGO->SetActive(false);
}

void SceneChangeManager::SetVeil(Color color) {
    if (platform::Image* veil = blindImage.Get()) veil->color = color;
}

Color SceneChangeManager::VeilColor() const {
    const platform::Image* veil = blindImage.Get();
    return veil != nullptr ? veil->color : Color::Black();
}

void SceneChangeManager::StartLoadingPoints() {
    StopRoutine(loadingPointsRun);
    if (loadingGO) loadingGO->SetActive(true);
    loadingPointsRun = StartRoutine(LoadingPointsC());
}

void SceneChangeManager::StopLoadingPoints() {
    if (loadingGO) loadingGO->SetActive(false);
    StopRoutine(loadingPointsRun);
}

Routine SceneChangeManager::LoadingPointsC() {
    if (platform::Text* label = loadingPoint.Get()) label->text = ".";
    for (int n = 0;;) {
        co_await WaitForSecondsRealtime{pointDelay};
        n = n == MaxPoints ? 0 : n + 1;
        if (platform::Text* label = loadingPoint.Get()) label->text = std::string(n, '.');
    }
}

bool SceneChangeManager::IsBlindingNow() {
    return HasInstance() && Instance()->blindRun.IsRunning();
}

bool SceneChangeManager::IsDeBlindingNow() {
    return HasInstance() && Instance()->deBlindRun.IsRunning();
}

// From the first fade's start to the last one's end, the load between them
// included.
bool SceneChangeManager::IsLoadingNow() {
    return IsBlindingNow() || IsDeBlindingNow() ||
           (HasInstance() && Instance()->sceneRun.IsRunning());
}
