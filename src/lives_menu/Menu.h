#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "lives_menu/LoseArchiveForm.h"
#include "lives_menu/SaveForm.h"
#include "lives_menu/StoryPanel.h"
#include "lives_menu/WinArchiveForm.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {
class Button;
class InputField;
class Toggle;
}  // namespace platform

// The lives menu: a new life, the lives to continue, the archive of the
// finished ones. Everything it lists is read from the store when it starts.
class Menu : public Singleton<Menu> {
public:
    // The panels SetField opens; Main closes them all.
    static constexpr int FieldMain = 0;
    static constexpr int FieldNewGame = 1;
    static constexpr int FieldContinue = 2;
    static constexpr int FieldArchive = 3;
    static inline const std::string KEY_TutorComplete = "TutorComplete";

    platform::Weak<platform::GameObject> NewGameGO;
    platform::Weak<platform::GameObject> ContinueGO;
    platform::Weak<platform::GameObject> ArchiveGO;
    // Each pool holds one fixed child ahead of its cards.
    platform::Weak<platform::GameObject> ContinuePool;
    platform::Weak<platform::GameObject> ArchivePool;
    platform::Weak<platform::GameObject> ContinueNoSaveGO;
    platform::Weak<platform::GameObject> ArchiveNoSaveGO;
    platform::Weak<platform::Button> ContinueButton;
    platform::Weak<platform::Button> ArchiveButton;
    platform::Weak<platform::InputField> NameField;
    platform::Weak<platform::Toggle> TutorToggle;
    std::shared_ptr<const platform::Template> cardTemplate;
    platform::Weak<platform::GameObject> ReallyDeleteGO;
    platform::Weak<platform::GameObject> SaveFailGO;
    platform::Weak<WinArchiveForm> winArchiveForm;
    platform::Weak<LoseArchiveForm> loseArchiveForm;
    platform::Weak<StoryPanel> storyPanel;
    platform::Weak<SaveForm> saveFormBuffer;
    std::vector<platform::Weak<SaveForm>> saveForms;
    // Space between the cards of a pool.
    float cardSpacing = 30;

    void SetField(int index);
    int OpenField() const;
    void ClickOpenNewGame() { SetField(FieldNewGame); }
    void ClickOpenContinue() { SetField(FieldContinue); }
    void ClickOpenArchive() { SetField(FieldArchive); }
    void ClickBackToMain() { SetField(FieldMain); }
    void ClickNewGameStart();
    void ContinueGame(int saveIndex);
    void ClickSettings();
    void OpenArchiveOne(SaveForm* saveForm);
    // The story so far of a life that goes on.
    void OpenStory(SaveForm* saveForm);
    void OpenDeleteSave(SaveForm* saveForm);
    void ClickDelete();
    void ClickCloseDelete();
    void ClickCloseSaveFail();

    // The open archive card, null when none is.
    const ArchiveForm* OpenArchive() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void BuildLists();
    void ClearPool(const platform::Weak<platform::GameObject>& pool);
    SaveForm* CreateCard(int saveIndex);
    void StackPool(platform::GameObject* pool) const;
    static void ShowListState(const platform::Weak<platform::GameObject>& pool,
                              const platform::Weak<platform::GameObject>& noSave,
                              const platform::Weak<platform::Button>& button);
    void OpenArchiveAfterLoad();
    void HandleBack();
};
