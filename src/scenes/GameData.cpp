#include "scenes/GameData.h"

#include "core/LifeTuning.h"
#include "economy/DebuffManager.h"
#include "economy/ItemsController.h"
#include "minigames/CasinoTuning.h"
#include "persistence/ArtController.h"
#include "progression/DailyData.h"
#include "progression/GoalCatalogue.h"
#include "phone/PhoneData.h"
#include "scenes/DebugConsoleStyle.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/ItemFormStyle.h"
#include "scenes/Palette.h"
#include "scenes/PromoStyle.h"
#include "services/promo/PromoConfig.h"
#include "services/push/PushNotificationConfig.h"
#include "scenes/StoryStyle.h"
#include "shell/LocalizationController.h"
#include "scenes/TutorialStyle.h"
#include "scenes/FinancesStyle.h"
#include "scenes/MessageStyle.h"
#include "scenes/PhoneStyle.h"
#include "scenes/PhrasesStyle.h"
#include "scenes/ProgressionStyle.h"
#include "scenes/QuickPanelStyle.h"
#include "scenes/SceneVeilStyle.h"
#include "scenes/StatusPanelStyle.h"
#include "scenes/WidgetStyle.h"
#include "scenes/WorkRowStyle.h"
#include "tutorial/TutorBook.h"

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
