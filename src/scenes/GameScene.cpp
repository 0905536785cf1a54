#include "scenes/GameScene.h"

#include "core/EventManager.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

void GameScene::Build(Scene& scene) {
    scene.CreateRoot("EventManager")->AddComponent<EventManager>();

    GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
    UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();

    Image* bar = UiBuilder::Panel(canvas, "TopBar", Palette::Slate());
    bar->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {1080, 200}, {0.5f, 0});
    bar->gameObject().Transform().anchorMin = {0, 0};
    bar->gameObject().Transform().anchorMax = {1, 0};
    bar->gameObject().Transform().sizeDelta = {0, 200};
    Text* title = UiBuilder::Label(&bar->gameObject(), "Title", "Coinspire", 72, Palette::Gold(), true);
    title->gameObject().Transform().Stretch();

    Text* hello = UiBuilder::Label(canvas, "Welcome", "Your life begins here.", 64, Palette::Mist());
    hello->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, -100}, {1000, 200});

    Button* menu = UiBuilder::TextButton(canvas, "Menu", "Menu", Palette::Slate());
    menu->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -160}, {560, 160}, {0.5f, 1});
    menu->onClick.AddListener(menu, [] { SceneManager::LoadScene("Menu"); });
}
