/*
 * Builds the veil that covers scene changes and hands its parts to a SceneChangeManager on the
 * same canvas. Build returns the living manager if there is one; otherwise it makes the veil with
 * its loading line, hides both and marks the root to survive scene loads.
 */
#include "scenes/SceneVeilBuilder.h"

#include "platform/scene/SceneManager.h"
#include "scenes/MenuUi.h"
#include "scenes/Palette.h"
#include "scenes/SceneVeilStyle.h"
#include "scenes/UiBuilder.h"
#include "shell/SceneChangeManager.h"

using namespace platform;

SceneChangeManager* SceneVeilBuilder::Build(Scene& scene) {
    if (SceneChangeManager::HasInstance()) return SceneChangeManager::Instance();
    GameObject* root = UiBuilder::Canvas(scene, "SceneChange", SortingOrder);
    auto* manager = root->AddComponent<SceneChangeManager>();

    // Starts fully transparent, so showing the veil does not darken the screen at once.
    Image* veil = UiBuilder::Panel(root, "Veil", Color{0, 0, 0, 0});
    veil->gameObject().Transform().Stretch();
    manager->veilLayerGO = &veil->gameObject();
    manager->blindImage = veil;

    GameObject* loading = veil->gameObject().CreateChild("Loading");
    const SceneVeilStyle& s = SceneVeilStyle::Get();
    const float height = s.loadingSize.y;
    loading->Transform().SetAnchored({0.5f, 1}, {0, -s.loadingTop}, s.loadingSize, {0.5f, 1});
    Text* caption = MenuUi::KeyLabel(loading, "Caption", "MenuLoading", s.loadingFont, Palette::Mist());
    // The caption ends where the dots begin: it is aligned right and they are aligned left, so
    // added dots do not shift the text.
    caption->align = HAlign::Right;
    MenuUi::Place(&caption->gameObject(), 0, 0, s.captionWidth, height);
    Text* points = UiBuilder::Label(loading, "Points", ".", s.loadingFont, Palette::Gold(), true);
    points->align = HAlign::Left;
    MenuUi::Place(&points->gameObject(), s.pointsLeft, 0, s.pointsWidth, height);
    manager->loadingGO = loading;
    manager->loadingPoint = points;

    loading->SetActive(false);
    veil->gameObject().SetActive(false);
    SceneManager::DontDestroyOnLoad(root);
    return manager;
}
