#include "scenes/MenuScene.h"

#include "persistence/SaveManager.h"
#include "platform/app/App.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

void BuildNotice(GameObject* canvas, const std::string& message) {
    Image* veil = UiBuilder::Panel(canvas, "Notice", Color{0, 0, 0, 0.6f});
    veil->gameObject().Transform().Stretch();
    Image* card = UiBuilder::Panel(&veil->gameObject(), "Card", Palette::Slate(), 40);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {900, 700});
    Text* text = UiBuilder::Label(&card->gameObject(), "Message", message, 44, Palette::Mist());
    text->gameObject().Transform().Stretch(60, 60, 60, 240);
    Button* ok = UiBuilder::TextButton(&card->gameObject(), "OK", "OK", Palette::Mint());
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -60}, {420, 140}, {0.5f, 1});
    GameObject* veilObject = &veil->gameObject();
    ok->onClick.AddListener(ok, [veilObject] {
        App::ClearStartupNotice();
        veilObject->SetActive(false);
    });
}

// Until the lives menu lists them: the newest life goes on while it lasts,
// else a new one begins.
void ContinueOrStartLife() {
    const int newest = SaveManager::SavesCount() - 1;
    if (newest >= 0 && !SaveManager::IsDead(newest) && SaveManager::LoadAvailable(newest)) {
        SaveManager::CurrentSaveIndex(newest);
    } else {
        SaveManager::StartNewGame();
    }
}

}  // namespace

void MenuScene::Build(Scene& scene) {
    SaveManager::CheckSaveVersion();
    GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
    UiBuilder::Panel(canvas, "Background", Palette::Night())->gameObject().Transform().Stretch();

    Text* title = UiBuilder::Label(canvas, "Title", "Coinspire", 150, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 520}, {1000, 220});
    Text* motto = UiBuilder::Label(canvas, "Motto", "One life. Every coin counts.", 56, Palette::Mist());
    motto->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 680}, {1000, 100});

    Button* play = UiBuilder::TextButton(canvas, "Play", "Play", Palette::Mint());
    play->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 1180}, {640, 170});
    play->onClick.AddListener(play, [] {
        ContinueOrStartLife();
        SceneManager::LoadScene("Game");
    });

    if (!App::StartupNotice().empty()) BuildNotice(canvas, App::StartupNotice());
}
