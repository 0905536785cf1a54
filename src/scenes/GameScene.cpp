#include "scenes/GameScene.h"

#include "advertising/AdsController.h"
#include "advertising/AppovinController.h"
#include "core/EventManager.h"
#include "core/LifeTuning.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/DebuffManager.h"
#include "economy/HealthMoodSwitcher.h"
#include "economy/ItemsController.h"
#include "end_of_life/GameOver.h"
#include "end_of_life/WinChecker.h"
#include "persistence/ArtController.h"
#include "phone/MessageController.h"
#include "platform/scene/SceneManager.h"
#include "scenes/AdScreenBuilder.h"
#include "scenes/CasinoBuilder.h"
#include "scenes/GameOverPanelBuilder.h"
#include "scenes/GameScreenBuilder.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/Palette.h"
#include "scenes/QuickPanelBuilder.h"
#include "scenes/SceneVeilBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/StatusPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizationController.h"

using namespace platform;

void GameScene::Build(Scene& scene) {
    scene.CreateRoot("EventManager")->AddComponent<EventManager>();
    scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
    scene.CreateRoot("ArtController")->AddComponent<ArtController>();

    GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
    UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();

    // The economy before the player's stats, both before the lose checks:
    // the order in which the month's listeners run.
    GameObject* life = scene.CreateRoot("Life");
    life->AddComponent<ItemsController>();
    auto* player = life->AddComponent<Player>();
    auto* clock = life->AddComponent<TimeController>();
    LifeTuning::Get().ApplyTo(*player);
    LifeTuning::Get().ApplyTo(*clock);

    GameScreenBuilder::Build(canvas);
    life->AddComponent<WinChecker>()->lastWork = ItemsController::Works.back();
    auto* ads = life->AddComponent<AdsController>();
    if (!AppovinController::HasInstance()) {
        GameObject* services = scene.CreateRoot("Services");
        services->AddComponent<AppovinController>();
        SceneManager::DontDestroyOnLoad(services);
    }
    StatusPanelBuilder::Build(canvas, *player, *clock, *ads);
    CasinoBuilder::Build(canvas);
    auto* debuffs = life->AddComponent<DebuffManager>();
    debuffs->HealthText = player->healthText;
    debuffs->MoodText = player->moodText;

    MessagePanelBuilder::Build(canvas);
    GameOver* gameOver = GameOverPanelBuilder::Build(canvas);
    gameOver->healthMoodSwitcher = QuickPanelBuilder::Build(GameOverPanelBuilder::QuickSlot(*gameOver));
    if (GameObject* revivalAd = gameOver->FieldGO->Find("Content/AdOffer/Button")) {
        ads->RegisterDisableIfNoAds(revivalAd->GetComponent<Button>());
    }
    AdScreenBuilder::BuildNoAdsNotice(canvas, *ads);
    SettingsPanelBuilder::Build(scene);
    SceneVeilBuilder::Build(scene);
}
