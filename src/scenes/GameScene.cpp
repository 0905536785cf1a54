/*
 * Assembles the playing scene in one pass: root objects with the controllers of the life, then the
 * canvas with its screens, then what is built on the scene itself. The steps depend on each other
 * through names and pointers, so the game screen has to exist before the builders that look up its
 * pages by path. On the canvas the order of the calls is also the covering order, as later
 * children lie over earlier ones.
 */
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
#include "persistence/SaveFailNotice.h"
#include "phone/MessageController.h"
#include "platform/scene/SceneManager.h"
#include "scenes/AdScreenBuilder.h"
#include "scenes/CasinoBuilder.h"
#include "scenes/GameOverPanelBuilder.h"
#include "scenes/DebugConsoleBuilder.h"
#include "scenes/GameScreenBuilder.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/Palette.h"
#include "scenes/ProgressionBuilder.h"
#include "scenes/PromoBuilder.h"
#include "scenes/PhoneBuilder.h"
#include "phone/PhrazeController.h"
#include "scenes/PhrasesBuilder.h"
#include "screen/SubTab.h"
#include "scenes/QuickPanelBuilder.h"
#include "scenes/SceneVeilBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/StatusPanelBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuilder.h"
#include "services/debug/TTTemp.h"
#include "services/push/Initializer.h"
#include "shell/LocalizationController.h"
#include "story/StoryKeeper.h"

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
    life->AddComponent<StoryKeeper>();
    // The tuning goes in while only the controllers exist, before any screen builder is handed the
    // player or the clock.
    LifeTuning::Get().ApplyTo(*player);
    LifeTuning::Get().ApplyTo(*clock);

    GameScreenBuilder::Build(canvas);
    // Takes the last entry in list order as the work that WinChecker holds, so Works must not be
    // empty here: back() on an empty container is undefined.
    life->AddComponent<WinChecker>()->lastWork = ItemsController::Works.back();
    auto* ads = life->AddComponent<AdsController>();
    // The services root outlives a scene change, so a second visit to this scene finds the
    // instance and must not create another. Only the first build makes it.
    if (!AppovinController::HasInstance()) {
        GameObject* services = scene.CreateRoot("Services");
        services->AddComponent<AppovinController>();
        SceneManager::DontDestroyOnLoad(services);
    }
    StatusPanelBuilder::Build(canvas, *player, *clock, *ads);
    CasinoBuilder::Build(canvas);
    // The text fields are copied from the player at this moment, so this has to stay after the
    // status panel builder, which receives the player.
    auto* debuffs = life->AddComponent<DebuffManager>();
    debuffs->HealthText = player->healthText;
    debuffs->MoodText = player->moodText;

    // The path is made of names given in GameScreenBuilder: the prefix Page and the tab key
    // TabLife. Renaming either breaks this lookup and the ones below.
    PhoneBuilder::Build(canvas, canvas->Find("GameScreen/Pages/PageTabLife"));
    PhrasesBuilder::BuildSpeech(canvas->Find("GameScreen/Pages/PageTabLife"));
    canvas->Find("GameScreen")->GetComponent<SubTab>()->phrazeController =
        PhrasesBuilder::BuildPhraze(canvas->Find("GameScreen/SubTabs/SubTabQuick/Content"));
    // Made ahead of the message, progression and promo panels, but handed to the tutorial builder
    // only after them, so the dim and the steps can take different depths.
    GameObject* tutorialDim = TutorialBuilder::BuildDim(canvas);
    MessagePanelBuilder::Build(canvas);
    ProgressionBuilder::Build(canvas);
    PromoBuilder::Build(canvas, canvas->Find("GameScreen/Pages/PageTabLife"));
    Initializer::Ensure();
    TutorialBuilder::Build(canvas, tutorialDim);
    // The end of a life comes over a tutorial step, so its buttons take taps
    // (a life can die while a step waits); the notices come over both.
    GameOver* gameOver = GameOverPanelBuilder::Build(canvas);
    gameOver->healthMoodSwitcher = QuickPanelBuilder::Build(GameOverPanelBuilder::QuickSlot(*gameOver));
    // The button is looked up by path and registered only when found; with no match the ads
    // controller simply does not get it.
    if (GameObject* revivalAd = gameOver->FieldGO->Find("Content/AdOffer/Button")) {
        ads->RegisterDisableIfNoAds(revivalAd->GetComponent<Button>());
    }
    AdScreenBuilder::BuildNoAdsNotice(canvas, *ads);
    BuildSaveFail(canvas);
    SettingsPanelBuilder::Build(scene);
    SceneVeilBuilder::Build(scene);
    DebugConsoleBuilder::Build(scene);
    scene.CreateRoot("TTTemp")->AddComponent<TTTemp>();
}

// A strip below the hero, over nothing that takes taps; taps pass through it.
void GameScene::BuildSaveFail(GameObject* canvas) {
    const GameScreenStyle& s = GameScreenStyle::Get();
    Image* strip = UiBuilder::Panel(canvas, "SaveFail", Palette::Slate(), s.saveFailCorner);
    // Anchor and pivot are both the top centre, so saveFailTop is the distance from the top of the
    // canvas to the top edge of the strip.
    strip->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.saveFailTop}, s.saveFailSize, {0.5f, 0});
    strip->raycastTarget = false;
    Text* message = MenuUi::KeyLabel(&strip->gameObject(), "Message", "MenuSaveFail", s.saveFailFont, Color::White());
    const Vec2 inset = s.saveFailInset;
    // One inset pair serves both sides: x is left and right, y is top and bottom.
    message->gameObject().Transform().Stretch(inset.x, inset.y, inset.x, inset.y);
    strip->gameObject().SetActive(false);
    // The notice sits on its own child of the canvas and only points at the strip, so it stays
    // active while the strip is hidden.
    canvas->CreateChild("SaveFailNotice")->AddComponent<SaveFailNotice>()->target = &strip->gameObject();
}
