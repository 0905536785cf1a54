// The screens' layout files, the picture registry and the services settings,
// each replaced by the input and read as the game reads it.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "platform/services/ServicesConfig.h"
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

namespace {

using Path = std::filesystem::path;

// Each file the input may stand for, and how the game reads it.
const struct {
    // Read matches on the last component of this path alone, so two rows must not share a file
    // name even in different folders: the earlier row would take both.
    const char* file;
    // A plain function pointer, so a row's lambda can capture nothing. The ui rows ignore the path
    // and call the style's own Read, which takes no argument; only the registry and the settings
    // rows pass the path on.
    void (*read)(const Path&);
} Readers[] = {
    {"ui/game_screen.json", [](const Path&) { GameScreenStyle::Read(); }},
    {"ui/item_forms.json", [](const Path&) { ItemFormStyle::Read(); }},
    {"ui/debug_console.json", [](const Path&) { DebugConsoleStyle::Read(); }},
    {"ui/story.json", [](const Path&) { StoryStyle::Read(); }},
    {"ui/palette.json", [](const Path&) { Palette::Read(); }},
    {"ui/tutorial.json", [](const Path&) { TutorialStyle::Read(); }},
    {"ui/promo.json", [](const Path&) { PromoStyle::Read(); }},
    {"ui/menu.json", [](const Path&) { MenuStyle::Read(); }},
    {"ui/menu_card.json", [](const Path&) { MenuCardStyle::Read(); }},
    {"ui/archive.json", [](const Path&) { ArchiveStyle::Read(); }},
    {"ui/settings.json", [](const Path&) { SettingsStyle::Read(); }},
    {"ui/game_over.json", [](const Path&) { GameOverStyle::Read(); }},
    {"ui/slot.json", [](const Path&) { SlotStyle::Read(); }},
    {"ui/roulette.json", [](const Path&) { RouletteStyle::Read(); }},
    {"ui/casino_entry.json", [](const Path&) { CasinoEntryStyle::Read(); }},
    {"ui/ad_screen.json", [](const Path&) { AdScreenStyle::Read(); }},
    {"ui/finances.json", [](const Path&) { FinancesStyle::Read(); }},
    {"ui/messages.json", [](const Path&) { MessageStyle::Read(); }},
    {"ui/phone.json", [](const Path&) { PhoneStyle::Read(); }},
    {"ui/phrases.json", [](const Path&) { PhrasesStyle::Read(); }},
    {"ui/progression.json", [](const Path&) { ProgressionStyle::Read(); }},
    {"ui/quick_panel.json", [](const Path&) { QuickPanelStyle::Read(); }},
    {"ui/scene_veil.json", [](const Path&) { SceneVeilStyle::Read(); }},
    {"ui/status_panel.json", [](const Path&) { StatusPanelStyle::Read(); }},
    {"ui/widgets.json", [](const Path&) { WidgetStyle::Read(); }},
    {"ui/work_rows.json", [](const Path&) { WorkRowStyle::Read(); }},
    {"art/registry.json", [](const Path& file) { ArtController::LoadRegistry(file); }},
    // Settings are never fatal: every problem is a line of the result.
    {"services.sample.json", [](const Path& file) { platform::ServicesConfig::Read(file); }},
};

// Derived from Readers in row order, so a new row there is enough to have its file listed too.
fuzz::Files AllFiles() {
    fuzz::Files files;
    for (const auto& reader : Readers) files.emplace_back(reader.file);
    return files;
}

// Must stay below Readers: objects of one source file are initialised in the order they are
// defined, and this one walks that table.
const fuzz::Files Files = AllFiles();

void Read(const Path& file) {
    for (const auto& reader : Readers) {
        if (file.filename() == Path(reader.file).filename()) return reader.read(file);
    }
}

}  // namespace

// libFuzzer calls this once, before the first input, so the catalogue is asked for before
// ItemFormStyle::Read meets fuzzed bytes.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartWith(Files);
    // The item forms name entries of the catalogue as the game has it.
    ItemsController::LoadedCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The list is the one given to StartWith, and the bytes go on unfiltered, an empty input
    // included.
    fuzz::ReadAsFile(Files, data, size, Read);
    // Zero whatever the reader made of the input: its result is not checked here, so a finding
    // shows as a crash, a hang or a sanitizer report.
    return 0;
}
