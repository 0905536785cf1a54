#include "scenes/GameScene.h"

#include "core/EventManager.h"
#include "core/LifeTuning.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "end_of_life/GameOver.h"
#include "persistence/ArtController.h"
#include "phone/MessageController.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameOverPanelBuilder.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/Palette.h"
#include "scenes/StatusPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizationController.h"

using namespace platform;

namespace {

// The player's head in the middle of the screen, following their age and stats.
void BuildPortrait(GameObject* canvas) {
    Image* halo = UiBuilder::Panel(canvas, "Portrait", Palette::Chip(), 300);
    halo->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 40}, {600, 600});
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->gameObject().Transform().Stretch(40, 40, 40, 40);
    auto refresh = [head] { head->sprite = Player::GetHead(false); };
    Player::HeadChanged.AddListener(head, refresh);
}

}  // namespace

void GameScene::Build(Scene& scene) {
    scene.CreateRoot("EventManager")->AddComponent<EventManager>();
    scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
    scene.CreateRoot("ArtController")->AddComponent<ArtController>();

    GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
    UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();

    GameObject* life = scene.CreateRoot("Life");
    auto* player = life->AddComponent<Player>();
    auto* clock = life->AddComponent<TimeController>();
    LifeTuning::Get().ApplyTo(*player);
    LifeTuning::Get().ApplyTo(*clock);

    BuildPortrait(canvas);
    StatusPanelBuilder::Build(canvas, *player, *clock);

    Button* menu = UiBuilder::TextButton(canvas, "Menu", "Menu", Palette::Slate());
    menu->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -120}, {560, 150}, {0.5f, 1});
    menu->onClick.AddListener(menu, [] { SceneManager::LoadScene("Menu"); });

    MessagePanelBuilder::Build(canvas);
    GameOverPanelBuilder::Build(canvas);
}
