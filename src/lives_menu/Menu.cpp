/*
 * Builds the two card lists from the saves, switches between the panels, and passes the clicks of
 * the cards on to the archive forms, the story panel, the save store and the game scene. Start
 * builds the lists once; after that a deletion takes its card out of saveForms and restacks that
 * card's pool without a rebuild. Deleting takes two steps that share saveFormBuffer:
 * OpenDeleteSave keeps the card and asks, ClickDelete acts on what was kept.
 */
#include "lives_menu/Menu.h"

#include <algorithm>

#include "end_of_life/WinChecker.h"
#include "persistence/SaveManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "services/debug/DebugConsoleInitalizer.h"
#include "shell/LocalizationController.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "story/StoryStore.h"

using platform::GameObject;
using platform::Weak;

namespace {

void SetActive(const Weak<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

int CardCount(const GameObject* pool) {
    // The fixed first child is not a card and is taken off; max turns the -1 of a pool with no
    // children into 0.
    return pool == nullptr ? 0 : std::max(0, static_cast<int>(pool->Children().size()) - 1);
}

}  // namespace

void Menu::OnEnable() { SaveManager::CheckSaveVersion(); }

void Menu::Start() { BuildLists(); }

void Menu::Update() {
    if (platform::Input::BackKeyDown()) HandleBack();
}

void Menu::HandleBack() {
    // While one of these is up the key is ignored here, so one press does not also change the menu
    // beneath.
    if (Settings::isActive() || SceneChangeManager::IsLoadingNow() ||
        DebugConsoleInitalizer::ConsoleShown()) {
        return;
    }
    // One press closes one layer: the story panel, then an archive card, and with none of them
    // open the list panels.
    if (storyPanel && storyPanel->IsActive()) {
        storyPanel->ClickClose();
    } else if (winArchiveForm && winArchiveForm->IsActive()) {
        winArchiveForm->ClickMenu();
    } else if (loseArchiveForm && loseArchiveForm->IsActive()) {
        loseArchiveForm->ClickMenu();
    } else {
        SetField(FieldMain);
    }
}

void Menu::SetField(int index) {
    // Each panel has its own comparison, so at most one is open, and an index that matches none,
    // such as FieldMain, closes all three.
    SetActive(NewGameGO, index == FieldNewGame);
    SetActive(ContinueGO, index == FieldContinue);
    SetActive(ArchiveGO, index == FieldArchive);
}

int Menu::OpenField() const {
    // Read from the objects themselves, so there is no stored panel number to keep in step with
    // them.
    if (NewGameGO && NewGameGO->ActiveSelf()) return FieldNewGame;
    if (ContinueGO && ContinueGO->ActiveSelf()) return FieldContinue;
    if (ArchiveGO && ArchiveGO->ActiveSelf()) return FieldArchive;
    return FieldMain;
}

// Newest first: the lists are filled from the highest index down, each card
// after the pool's fixed first child.
void Menu::BuildLists() {
    saveForms.clear();
    ClearPool(ContinuePool);
    ClearPool(ArchivePool);
    const std::vector<int> indices = SaveManager::SaveIndices();
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const int index = *it;
        // ClickDelete clears this flag, which keeps a deleted life from getting a card again.
        if (!SaveManager::LoadAvailable(index)) continue;
        if (SaveForm* card = CreateCard(index)) saveForms.emplace_back(card);
    }
    StackPool(ContinuePool.Get());
    StackPool(ArchivePool.Get());
    ShowListState(ContinuePool, ContinueNoSaveGO, ContinueButton);
    ShowListState(ArchivePool, ArchiveNoSaveGO, ArchiveButton);
    if (platform::Toggle* tutor = TutorToggle.Get()) {
        // On while the key is missing or 0, off once ClickNewGameStart has stored 1.
        tutor->SetIsOnWithoutNotify(platform::Prefs::GetInt(KEY_TutorComplete, 0) == 0);
    }
    // Comes last, as it searches the saveForms filled above.
    OpenArchiveAfterLoad();
}

void Menu::ClearPool(const Weak<GameObject>& pool) {
    if (!pool) return;
    const auto& children = pool->Children();
    // Starts at 1 to spare the fixed child. A destroyed child can stay in the list for a while,
    // which is why StackPool passes over those pending.
    for (std::size_t i = 1; i < children.size(); ++i) platform::Destroy(children[i].get());
}

SaveForm* Menu::CreateCard(int saveIndex) {
    const Weak<GameObject>& pool =
        SaveManager::LoadRevivalable(saveIndex) ? ContinuePool : ArchivePool;
    if (!pool || !cardTemplate) return nullptr;
    GameObject* object = cardTemplate->Instantiate(*pool.Get());
    SaveForm* card = object->GetComponent<SaveForm>();
    // Until this call the card's saveIndex is -1, and its OnEnable loads nothing.
    if (card != nullptr) card->Initiate(saveIndex);
    return card;
}

// Cards hang one under another from the fixed first child down; the pool
// grows to hold them, so its scroll view can reach the last.
void Menu::StackPool(GameObject* pool) const {
    if (pool == nullptr) return;
    // With a spacing of 30, children 100 and 200 high land at 0 and 130, and the pool becomes 360
    // high: a space follows the last one too. The fixed child takes its place in the stack if it
    // is active.
    float y = 0;
    for (const auto& child : pool->Children()) {
        if (child->IsPendingDestroy() || !child->ActiveSelf()) continue;
        platform::RectTransform& rect = child->Transform();
        rect.anchorMin = {0.5f, 0};
        rect.anchorMax = {0.5f, 0};
        rect.pivot = {0.5f, 0};
        rect.anchoredPosition = {0, y};
        y += rect.sizeDelta.y + cardSpacing;
    }
    pool->Transform().sizeDelta.y = y;
}

void Menu::ShowListState(const Weak<GameObject>& pool, const Weak<GameObject>& noSave,
                         const Weak<platform::Button>& button) {
    const bool hasCards = CardCount(pool.Get()) > 0;
    SetActive(noSave, !hasCards);
    if (platform::Button* open = button.Get()) open->interactable = hasCards;
}

void Menu::OpenArchiveAfterLoad() {
    const int index = WinChecker::needOpenSaveIndexAfterLoad;
    if (index < 0) return;
    for (const Weak<SaveForm>& card : saveForms) {
        if (card && card->saveIndex == index) OpenArchiveOne(card.Get());
    }
    // Reset even when no card matched, so the request is used up and the next start of the menu
    // does not repeat it.
    WinChecker::needOpenSaveIndexAfterLoad = -1;
}

void Menu::ClickNewGameStart() {
    std::string name = NameField ? NameField->text() : std::string();
    // A name of only spaces shows as nothing on the card: it counts as none.
    const bool nameIsKey = name.find_first_not_of(' ') == std::string::npos;
    // What is stored is then a key, not a name; the flag saved below tells SaveForm::Load to
    // translate it on each load.
    if (nameIsKey) name = LocalizationController::GetPlayerNameKey();
    platform::Prefs::SetInt(KEY_TutorComplete, 1);
    SaveManager::StartNewGame();
    SaveManager::SavePlayerName(name);
    SaveManager::SavePlayerNameIsKey(nameIsKey);
    SaveManager::SaveTutorEnabled(TutorToggle && TutorToggle->isOn());
    SceneChangeManager::OpenGame();
}

void Menu::ContinueGame(int saveIndex) {
    // OpenGame takes no index, so the chosen life has to be made current first.
    SaveManager::CurrentSaveIndex(saveIndex);
    SceneChangeManager::OpenGame();
}

void Menu::ClickSettings() {
    if (Settings* settings = Settings::Instance()) settings->ShowSetting(true);
}

void Menu::OpenArchiveOne(SaveForm* saveForm) {
    if (saveForm == nullptr) return;
    // The two handles give pointers to different classes, and the conditional needs one common
    // type, hence the casts.
    ArchiveForm* form = saveForm->isWin ? static_cast<ArchiveForm*>(winArchiveForm.Get())
                                        : static_cast<ArchiveForm*>(loseArchiveForm.Get());
    if (form != nullptr) form->Show(saveForm);
}

void Menu::OpenStory(SaveForm* saveForm) {
    if (saveForm != nullptr && storyPanel) storyPanel->Show(*saveForm);
}

void Menu::OpenDeleteSave(SaveForm* saveForm) {
    saveFormBuffer = saveForm;
    SetActive(ReallyDeleteGO, true);
}

void Menu::ClickDelete() {
    // The open archive card may be showing the very life that is about to go, so it closes first.
    if (winArchiveForm && winArchiveForm->IsActive()) winArchiveForm->ClickMenu();
    if (loseArchiveForm && loseArchiveForm->IsActive()) loseArchiveForm->ClickMenu();
    // Null when the card has gone since the question was asked; then only the question closes.
    if (SaveForm* card = saveFormBuffer.Get()) {
        SaveManager::SaveAvailable(false, card->saveIndex);
        StoryStore::Delete(card->saveIndex);
        // The parent is taken before Destroy, while the card is still whole.
        GameObject* pool = card->gameObject().Parent();
        std::erase_if(saveForms, [card](const Weak<SaveForm>& f) { return f.Get() == card; });
        platform::Destroy(&card->gameObject());
        // The destroyed card is skipped as pending, so the cards after it can close the gap at
        // once.
        if (pool != nullptr) StackPool(pool);
    }
    saveFormBuffer.Reset();
    SetActive(ReallyDeleteGO, false);
}

// The buffer keeps its card; the next OpenDeleteSave overwrites it.
void Menu::ClickCloseDelete() { SetActive(ReallyDeleteGO, false); }

void Menu::ClickCloseSaveFail() { SetActive(SaveFailGO, false); }

const ArchiveForm* Menu::OpenArchive() const {
    if (winArchiveForm && winArchiveForm->IsActive()) return winArchiveForm.Get();
    if (loseArchiveForm && loseArchiveForm->IsActive()) return loseArchiveForm.Get();
    return nullptr;
}
