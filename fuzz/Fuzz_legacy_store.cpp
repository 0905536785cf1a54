// Any text as an old save slot, and what follows a NUL byte as its daily
// record: the readers answer a record or a problem, and the conversion of a
// store holding them never crashes, keeps the old texts and writes only
// entries of that life and the global marks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/DailySaveData.h"
#include "persistence/SaveData.h"
#include "persistence/SaveManager.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/DeviceClock.h"

namespace {

using platform::Prefs;

void ExpectReadOrProblem(bool read, const std::string& problem) {
    if (!read && problem.empty()) __builtin_trap();
}

bool Global(const std::string& key) {
    return key == "Saves" || key == "Save version" || key == "Saves count reserv" ||
           key == "LifePotion" || key == "WorkTime" || key == "Save 0" || key == "DailySave 0";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        platform::DebugLog::SetEcho(false);
        platform::DeviceClock::SetManual(platform::DateTime(2026, 12, 24, 10, 0, 0));
        return true;
    }();
    (void)started;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string slot = input.substr(0, nul);
    const std::string daily = nul == std::string::npos ? std::string() : input.substr(nul + 1);

    std::string problem;
    const bool newer = SaveData::Parse(slot, problem).has_value();
    ExpectReadOrProblem(newer, problem);
    problem.clear();
    const bool oldest = SaveDataOLD::Parse(slot, problem).has_value();
    ExpectReadOrProblem(oldest, problem);
    // A text with neither form's course members reads as both; the newer
    // form is tried first.
    problem.clear();
    ExpectReadOrProblem(DailySaveData::Parse(daily, problem).has_value(), problem);

    platform::MemoryPrefStore store;
    Prefs::Use(&store);
    store.SetString("Saves count", "1");
    store.SetString("Save 0", slot);
    if (!daily.empty()) store.SetString("DailySave 0", daily);
    SaveManager::CheckSaveVersion();
    if (store.GetString("Save 0", "") != slot || store.HasKey("Saves count") ||
        store.GetString("Save version", "") != "001") {
        __builtin_trap();
    }
    store.ForEach([](const std::string& key, const platform::PrefValue&) {
        if (!Global(key) && SaveManager::SaveIndexOf(key) != 0) __builtin_trap();
    });
    if (SaveManager::LoadUnreadable(0) == (newer || oldest) && !slot.empty()) __builtin_trap();
    Prefs::Use(nullptr);
    return 0;
}
