/*
 * Ends the life as won when a change of work makes lastWork the current main work. The event
 * handler runs CkeckWin, which hands over to Win to save the result and load the menu.
 */
#include "end_of_life/WinChecker.h"

#include "core/EventManager.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/DeathType.h"
#include "persistence/SaveManager.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "story/StoryKeeper.h"

namespace {

// The epitaph variants a finished life draws from.
constexpr int DeathSubtypes = 3;

}  // namespace

void WinChecker::OnEnable() {
    KeepWhileEnabled(EventManager::WorkChanged.Connect(this, [this] { CkeckWin(); }));
}

void WinChecker::CkeckWin() {
    // Without the null test, an unset lastWork would match having no current work.
    if (lastWork != nullptr && ItemsController::CurrentWork() == lastWork) Win();
}

void WinChecker::Win() {
    StoryKeeper::Note(LifeStory::Mark::Win, static_cast<int>(DeathType::Win),
                      lastWork != nullptr ? lastWork->nameKey() : std::string());
    SaveManager::SaveRevivalable(false);
    SaveManager::SaveDeathSubtype(platform::Random::Range(1, DeathSubtypes + 1));
    SaveManager::SaveDeathType(DeathType::Win);
    TimeController::SetPause(true);
    // Set before the load, so the menu finds it.
    needOpenSaveIndexAfterLoad = SaveManager::CurrentSaveIndex();
    platform::SceneManager::LoadScene("Menu");
}
