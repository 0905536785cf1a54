// Stored values as the store hands them back: the input is a store's
// content, one entry a line ("i|f|s<TAB>key<TAB>value"), read through every
// reader of a life's values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/Prefs.h"
#include "story/StoryStore.h"

namespace {

using platform::Prefs;

// One line as an entry; a line of another shape is skipped.
void Store(const std::string& line) {
    // The search for the second tab starts at 2, past the kind letter and the first tab. For
    // "i<TAB>Saves<TAB>1" it finds position 7, so the key is the 5 characters from 2, "Saves", and
    // the value is "1". Further tabs stay in the value, and both key and value may be empty.
    const auto tab = line.find('\t', 2);
    if (line.size() < 3 || line[1] != '\t' || tab == std::string::npos) return;
    const std::string key = line.substr(2, tab - 2);
    const std::string value = line.substr(tab + 1);
    if (line[0] == 's') Prefs::SetString(key, value);
    // strtol never refuses: text without leading digits is stored as 0, and a number too large for
    // long is clamped before the cast narrows it to int.
    if (line[0] == 'i') Prefs::SetInt(key, static_cast<int>(std::strtol(value.c_str(), nullptr, 10)));
    // strtof also accepts "nan" and "inf", so the readers can meet a float that is not finite.
    if (line[0] == 'f') Prefs::SetFloat(key, std::strtof(value.c_str(), nullptr));
}

// The results are dropped because there is no expected value to compare with; a reader passes when
// it returns normally. The item names and types are fixed, so only the stored content varies
// between inputs.
void ReadLife(int save) {
    using S = SaveManager;
    (void)S::SavesCount();
    (void)S::LoadPlayerMoney(save);
    (void)S::LoadPlayerReceivedMoney(save);
    (void)S::LoadPlayerHealth(save);
    (void)S::LoadPlayerMood(save);
    (void)S::LoadPlayerDateBirth(save);
    (void)S::LoadPlayerDateCurrent(save);
    (void)S::LoadPlayerMaxAge(save);
    (void)S::LoadPlayerName(save);
    (void)S::LoadPlayerNameIsKey(save);
    (void)S::LoadPlayerLifePotion(save);
    (void)S::LoadPlayerWorkTime(save);
    (void)S::LoadDeathType(save);
    (void)S::IsDead(save);
    (void)S::IsWin(save);
    (void)S::LoadDeathSubtype(save);
    (void)S::LoadRevivalable(save);
    (void)S::LoadAvailable(save);
    (void)S::LoadTutorEnabled(save);
    (void)S::LoadTutorComplited("Step1", save);
    // Walks the codes from 0 up to Parrot; an item type declared after Parrot would need a new
    // upper bound here.
    for (int type = 0; type <= static_cast<int>(ItemType::Parrot); ++type) {
        (void)S::LoadCurrentIndex(static_cast<ItemType>(type), save);
    }
    (void)S::LoadCurrentIndex("Work", save);
    (void)S::LoadExperience("Work101", save);
    (void)S::LoadIsReachedItem("Car03", save);
    (void)S::LoadQuickDate("Health01", save);
    (void)S::LoadDailyDayNumber(1, save);
    (void)S::LoadDailyNextDate(platform::DateTime::MinValue(), save);
    (void)S::LoadMobileNextEventDate(save);
    (void)S::LoadMobileNextEventFastNumber(save);
    (void)S::LoadMobileUser("Girl", "", save);
    (void)S::LoadEvent(MobileEventType::Girl, save);
    (void)S::LoadGoalState("Goal1", save);
    (void)S::LoadRouletteSum(save);
    (void)S::LoadRouletteBonus(save);
    (void)S::LoadSlotSum(save);
    (void)S::LoadSlotBonus(save);
    (void)S::LoadAdsTotalCount(save);
    (void)S::LoadAdsCount(AdType::Study, save);
    (void)S::LoadAdsLastTime(AdType::Study, save);
    (void)S::LoadPromoStarted(save);
    (void)S::LoadPromoRewardReceived(save);
    (void)StoryStore::Load(save);
}

// A well-formed store for the fuzzer to mutate, in the line format that Store splits. The space
// that ends "Death type " is part of the key.
const char* const Seed =
    "i\tSaves\t1\n"
    "s\tSave version\t001\n"
    "s\tSave index 0 PlayerName\tАня\n"
    "s\tSave index 0 Money\t1000\n"
    "i\tSave index 0 Story since\t216\n"
    "i\tSave index 0 Story stride\t1\n"
    "s\tSave index 0 Story months\t216,1000,100,100,-1;217,1200,98,97,0;\n"
    "s\tSave index 0 Story events\t217,0,0,Work101Name;\n"
    "f\tSave index 0 Health\t100\n"
    "f\tSave index 0 Mood\t75.5\n"
    "s\tSave index 0 DateBirth\t630822816000000000\n"
    "s\tSave index 0 DateCurrent\t631453536000000000\n"
    "i\tSave index 0 MaxAge\t90\n"
    "i\tSave index 0 Death type \t0\n"
    "s\tLifePotion\t0\n";

}  // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsIfAsked({Seed});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs run one after another in the same process, so the store is emptied first; otherwise a
    // result would depend on the entries of earlier inputs.
    Prefs::DeleteAll();
    std::istringstream lines(fuzz::Text(data, size));
    std::string line;
    while (std::getline(lines, line)) Store(line);
    // Runs after the entries are stored and before they are read, so the check sees this input's
    // version entry.
    SaveManager::CheckSaveVersion();
    ReadLife(0);
    // The count serves as an index here: with saves numbered from 0 it is one past the last, so
    // the readers also meet a life that was not written.
    ReadLife(SaveManager::SavesCount());
    return 0;
}
