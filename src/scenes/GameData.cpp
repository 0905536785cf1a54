/*
 * Calls the loaders one after another and keeps nothing itself: what they read stays with the
 * classes that own it. No exception is caught here, so the first broken file ends the run at once
 * and the loaders after it are not called.
 */
#include "scenes/GameData.h"

#include "core/LifeTuning.h"
#include "economy/DebuffManager.h"
#include "economy/ItemsController.h"
#include "minigames/CasinoTuning.h"
#include "persistence/ArtController.h"
#include "phone/PhoneData.h"
#include "progression/DailyData.h"
#include "progression/GoalCatalogue.h"
#include "scenes/AdScreenStyle.h"
#include "scenes/ArchiveStyle.h"
#include "scenes/CasinoEntryStyle.h"
#include "scenes/DebugConsoleStyle.h"
#include "scenes/FinancesStyle.h"
#include "scenes/GameOverStyle.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/ItemFormStyle.h"
#include "scenes/MenuCardStyle.h"
#include "scenes/MenuStyle.h"
#include "scenes/MessageStyle.h"
#include "scenes/Palette.h"
#include "scenes/PhoneStyle.h"
#include "scenes/PhrasesStyle.h"
#include "scenes/ProgressionStyle.h"
#include "scenes/PromoStyle.h"
#include "scenes/QuickPanelStyle.h"
#include "scenes/RouletteStyle.h"
#include "scenes/SceneVeilStyle.h"
#include "scenes/SettingsStyle.h"
#include "scenes/SlotStyle.h"
#include "scenes/StatusPanelStyle.h"
#include "scenes/StoryStyle.h"
#include "scenes/TutorialStyle.h"
#include "scenes/WidgetStyle.h"
#include "scenes/WorkRowStyle.h"
#include "services/promo/PromoConfig.h"
#include "services/push/PushNotificationConfig.h"
#include "shell/LocalizationController.h"
#include "tutorial/TutorBook.h"

// A new data file needs a call here. Without one its class would read it at first use, so a
// mistake in it would show up in the middle of a scene instead of at the start.
void GameData::LoadAll() {
    LocalizationController::LoadTables();
    ItemsController::LoadCatalogue();
    DebuffManager::LoadDebuffs();
    GoalCatalogue::Load();
    DailyData::Load();
    ArtController::LoadRegistry();
    LifeTuning::Load();
    PhoneData::Load();
    CasinoTuning::Load();
    // From here on most calls are to Get, and the returned reference is dropped on purpose: the
    // call is made for the loading it causes. FinancesStyle::Get, for one, reads its file here,
    // and the finances builder later gets that same copy.
    Palette::Get();
    GameScreenStyle::Get();
    ItemFormStyle::Get();
    DebugConsoleStyle::Get();
    PushNotificationConfig::Get();
    PromoConfig::Get();
    PromoStyle::Get();
    StoryStyle::Get();
    TutorBook::Load();
    TutorialStyle::Get();
    MenuStyle::Get();
    MenuCardStyle::Get();
    ArchiveStyle::Get();
    SettingsStyle::Get();
    GameOverStyle::Get();
    SlotStyle::Get();
    RouletteStyle::Get();
    CasinoEntryStyle::Get();
    AdScreenStyle::Get();
    FinancesStyle::Get();
    MessageStyle::Get();
    PhoneStyle::Get();
    PhrasesStyle::Get();
    ProgressionStyle::Get();
    QuickPanelStyle::Get();
    SceneVeilStyle::Get();
    StatusPanelStyle::Get();
    WidgetStyle::Get();
    WorkRowStyle::Get();
}
