/*
 * Starts the program: reads the command line, loads the game data, registers the scenes and the
 * dump sections, then runs the app from the "Menu" scene. The order matters, since the data root
 * has to be set before loading and the app is built only after the registrations. The exit code is
 * 2 for a bad command line, 1 for data that cannot be loaded, 0 after help or version, and
 * otherwise what the app's run returns.
 */
#include <iostream>
#include <string>
#include <vector>

#include "advertising/AdsDump.h"
#include "analytics/AnalyticsDump.h"
#include "scenes/GameData.h"
#include "core/LifeDump.h"
#include "economy/EconomyDump.h"
#include "lives_menu/MenuDump.h"
#include "minigames/CasinoDump.h"
#include "tutorial/TutorDump.h"
#include "persistence/SaveManager.h"
#include "progression/ProgressionDump.h"
#include "phone/MobileDump.h"
#include "screen/ScreenDump.h"
#include "services/debug/DebugAccess.h"
#include "services/debug/DebugDump.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataFolder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/ClipWarmUp.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/MediationService.h"
#include "scenes/AdScreenBuilder.h"
#include "services/promo/PromoDump.h"
#include "services/push/NotificationsDump.h"
#include "shell/SettingsDump.h"
#include "sound/SoundBank.h"
#include "scenes/SceneCatalog.h"
#include "story/StoryDump.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    auto parsed = platform::CommandLine::Parse(args);
    // A parse error goes to the error stream with the usage text; help asked for goes to standard
    // output.
    if (!parsed.error.empty()) {
        std::cerr << "coinspire: " << parsed.error << "\n" << platform::CommandLine::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << platform::CommandLine::Usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << platform::CommandLine::VersionLine() << "\n";
        return 0;
    }
    platform::DebugLog::SetVerbose(parsed.options.verbose);
    try {
        // Finding the folder and loading share one try, so a DataError from either ends the start
        // before an App exists.
        platform::DataFile::SetRoot(platform::DataFolder::Find(parsed.options.gameData));
        GameData::LoadAll();
    } catch (const platform::DataError& error) {
        std::cerr << "coinspire: cannot start: " << error.what() << std::endl;
        return 1;
    }
    SceneCatalog::RegisterAll();
    LifeDump::Register();
    AdsDump::Register();
    SettingsDump::Register();
    MenuDump::Register();
    EconomyDump::Register();
    ScreenDump::Register();
    ProgressionDump::Register();
    MobileDump::Register();
    CasinoDump::Register();
    DebugDump::Register();
    if (parsed.options.debug) DebugAccess::Open();
    NotificationsDump::Register();
    PromoDump::Register();
    AnalyticsDump::Register();
    StoryDump::Register();
    TutorDump::Register();
    platform::MediationService::SetScreenBuilder(&AdScreenBuilder::Build);
    // Sound is made off the start path, and not at all for a silent run.
    const platform::ClipWarmUp warmUp(parsed.options.headless ? std::vector<SoundBank::Clip>{}
                                                           : SoundBank::Get().All());
    // Declared after the warm-up, so it is destroyed before it when main returns.
    platform::App app(parsed.options);
    app.SetOpenHook([](const std::string& scene, int saveIndex) {
        // A negative index keeps the current save; from 0 up the save is switched before the scene
        // is asked for.
        if (saveIndex >= 0) SaveManager::CurrentSaveIndex(saveIndex);
        platform::SceneManager::LoadScene(scene);
        return true;
    });
    platform::AnalyticsService::UseDataFolder(parsed.options.dataDir);
    // The code is held so that the analytics shutdown still runs before main returns.
    const int code = app.Run("Menu");
    // Unsent reports go into the outbox for the next run.
    platform::AnalyticsService::Shutdown();
    return code;
}
