// The screens' layout files, the picture registry and the services settings,
// each replaced by the input and read as the game reads it.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "platform/services/ServicesConfig.h"
#include "scenes/DebugConsoleStyle.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/ItemFormStyle.h"
#include "scenes/Palette.h"
#include "scenes/PromoStyle.h"
#include "scenes/StoryStyle.h"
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

namespace {

const fuzz::Files Files = {"ui/game_screen.json", "ui/item_forms.json", "ui/debug_console.json",
                           "ui/story.json",       "ui/palette.json",    "ui/tutorial.json",
                           "ui/promo.json",       "art/registry.json",  "services.sample.json",
                           "ui/finances.json", "ui/messages.json", "ui/phone.json", "ui/phrases.json",
                           "ui/progression.json", "ui/quick_panel.json", "ui/scene_veil.json",
                           "ui/status_panel.json", "ui/widgets.json", "ui/work_rows.json"};

void Read(const std::filesystem::path& file) {
    const auto name = file.filename();
    if (name == "game_screen.json") {
        GameScreenStyle::Read();
    } else if (name == "item_forms.json") {
        ItemFormStyle::Read();
    } else if (name == "debug_console.json") {
        DebugConsoleStyle::Read();
    } else if (name == "story.json") {
        StoryStyle::Read();
    } else if (name == "palette.json") {
        Palette::Read();
    } else if (name == "tutorial.json") {
        TutorialStyle::Read();
    } else if (name == "promo.json") {
        PromoStyle::Read();
    } else if (name == "finances.json") {
        FinancesStyle::Read();
    } else if (name == "messages.json") {
        MessageStyle::Read();
    } else if (name == "phone.json") {
        PhoneStyle::Read();
    } else if (name == "phrases.json") {
        PhrasesStyle::Read();
    } else if (name == "progression.json") {
        ProgressionStyle::Read();
    } else if (name == "quick_panel.json") {
        QuickPanelStyle::Read();
    } else if (name == "scene_veil.json") {
        SceneVeilStyle::Read();
    } else if (name == "status_panel.json") {
        StatusPanelStyle::Read();
    } else if (name == "widgets.json") {
        WidgetStyle::Read();
    } else if (name == "work_rows.json") {
        WorkRowStyle::Read();
    } else if (name == "registry.json") {
        ArtController::LoadRegistry(file);
    } else {
        // Settings are never fatal: every problem is a line of the result.
        platform::ServicesConfig::Read(file);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartWith(Files);
    // The item forms name entries of the catalogue as the game has it.
    ItemsController::LoadedCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadAsFile(Files, data, size, Read);
    return 0;
}
