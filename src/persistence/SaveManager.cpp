/*
 * Maps every value of a life to one entry of the key-value store and back. A life has no record of
 * its own: it exists as long as some key carries its index, and SaveIndices finds the lives by
 * scanning the keys. The typed pairs build their key with Key, where -1 stands for the current
 * life, and pass it to a few encoders that store 64-bit numbers and dates as decimal text. A
 * missing entry gives a default, so a new life can be read before anything is written.
 * CheckSaveVersion must run before lives are listed or started, as it brings the older ones in.
 */
#include "persistence/SaveManager.h"

#include <algorithm>
#include <limits>

#include "persistence/LegacyMigration.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/StoredValue.h"
#include "platform/time/DeviceClock.h"

using platform::DateTime;
using platform::Prefs;

namespace {

// What a life without stored values starts with. Changing one of these also changes every existing
// life that has not yet written that entry.
constexpr std::int64_t DefaultMoney = 1000;
constexpr float DefaultStat = 100;
constexpr int DefaultMaxAge = 90;
constexpr int StartAge = 18;

// Stands for "no date yet" in the loaders below; it comes before any real date, so a wait measured
// from it is long over.
DateTime MinDate() { return DateTime::MinValue(); }

}  // namespace

// Belongs to the whole store, not to one life. It is an upper mark for handing out numbers and may
// be larger than the number of lives that exist.
int SaveManager::SavesCount() { return LoadInt(std::string(SavesKey), 0); }
void SaveManager::SavesCount(int count) { SaveInt(std::string(SavesKey), count); }

// Past the stored count and past every life there is, so no index is ever
// taken twice; a count out of range is not trusted. Should the indices run
// out, the lowest one no life holds is taken instead.
void SaveManager::StartNewGame() {
    const std::vector<int> taken = SaveIndices();
    // A negative count is raised to 0. The sum is made in 64 bits so that adding 1 to the highest
    // index can't overflow. With a count of 3 and lives 0, 1 and 5, the new life is 6 and the
    // stored count becomes 7.
    std::int64_t next = std::max(SavesCount(), 0);
    if (!taken.empty()) next = std::max<std::int64_t>(next, taken.back() + std::int64_t{1});
    if (next <= MaxSaveIndex) {
        currentSaveIndex = static_cast<int>(next);
        // Stored at once, so a second new game gets another number even if the first has not saved
        // anything yet.
        SavesCount(currentSaveIndex + 1);
        return;
    }
    // Walks the sorted, distinct indices until one differs from its place: lives 0, 1 and 3 give
    // 2. The count is left alone here, so the number is only taken once the new life writes an
    // entry.
    int free = 0;
    for (int index : taken) {
        if (index != free) break;
        ++free;
    }
    currentSaveIndex = free;
}

// The reverse of GetSaveKey: "Save index 12 Money" gives 12. The space after the number is
// required, and a key without it, with a number that does not parse or with one out of range
// belongs to no life. Store-wide keys drop out at the prefix test.
std::optional<int> SaveManager::SaveIndexOf(std::string_view key) {
    constexpr std::string_view Prefix = "Save index ";
    if (key.substr(0, Prefix.size()) != Prefix) return std::nullopt;
    key.remove_prefix(Prefix.size());
    const std::size_t space = key.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto index = platform::StoredValue::ParseInteger(key.substr(0, space), 0, MaxSaveIndex);
    if (!index) return std::nullopt;
    return static_cast<int>(*index);
}

std::vector<int> SaveManager::SaveIndices() {
    std::vector<int> indices;
    // Any entry at all makes a life count, even a lone flag that marks it as deleted. That is what
    // keeps the numbers of deleted lives from being handed out again.
    Prefs::ForEach([&indices](const std::string& key, const platform::PrefValue&) {
        if (const auto index = SaveIndexOf(key)) indices.push_back(*index);
    });
    // A life has many keys, so its index turns up many times. Callers rely on the result being
    // sorted and free of repeats: they take back() as the highest and look for the first gap.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// A version other than the missing one is left as it is: a store marked by
// a later scheme is not ours to downgrade.
void SaveManager::CheckSaveVersion() {
    const std::string versionKey(SaveVersionKey);
    if (LoadString(versionKey, "?") != "?") return;
    // The batch must open before the conversion and stay open past the version entry, so that both
    // are stored together. If the lives were stored without the mark, the next start would convert
    // them again and append a second copy.
    const Prefs::Batch conversion;
    LegacyMigration::Run();
    SaveString(versionKey, std::string(CurrentSaveVersion));
}

// The trailing space is part of the format: it ends the number for SaveIndexOf and keeps life 1
// from being a prefix of life 12.
std::string SaveManager::GetSaveKey(int save) { return "Save index " + std::to_string(save) + " "; }

// Nothing is put between the parts, so a suffix that takes a sub-key brings its own space: life 3,
// "Goal state " and a goal's name give "Save index 3 Goal state " followed by the name. Suffixes
// are stored text; altering one, even by a space, cuts existing lives off from that value.
std::string SaveManager::Key(int saveIndex, std::string_view suffix, std::string_view subKey) {
    std::string key = GetSaveKey(saveIndex == -1 ? currentSaveIndex : saveIndex);
    key.append(suffix);
    key.append(subKey);
    return key;
}

// Follows the device's clock, so a date that defaults to it moves from month to month until the
// life stores its own.
DateTime SaveManager::GetDateOfFirstDay() {
    const DateTime now = platform::DeviceClock::Now();
    return DateTime(now.Year(), now.Month(), 1);
}

// Generic encoders.

void SaveManager::SaveInt(const std::string& key, int value) { Prefs::SetInt(key, value); }
int SaveManager::LoadInt(const std::string& key, int def) { return Prefs::GetInt(key, def); }
void SaveManager::SaveFloat(const std::string& key, float value) { Prefs::SetFloat(key, value); }
float SaveManager::LoadFloat(const std::string& key, float def) { return Prefs::GetFloat(key, def); }
void SaveManager::SaveString(const std::string& key, std::string value) {
    Prefs::SetString(key, std::move(value));
}
std::string SaveManager::LoadString(const std::string& key, std::string def) {
    return Prefs::GetString(key, std::move(def));
}
void SaveManager::SaveBool(const std::string& key, bool value) { SaveInt(key, value ? 1 : 0); }
// Only a stored 1 is true. Any other number reads false, even where the default is true.
bool SaveManager::LoadBool(const std::string& key, bool def) {
    return LoadInt(key, def ? 1 : 0) == 1;
}
// The store's integers are int, too small for money and ticks, so these go in as text.
void SaveManager::SaveLong(const std::string& key, std::int64_t value) {
    SaveString(key, std::to_string(value));
}
// Present text that is not a whole decimal number reads 0, not the default.
std::int64_t SaveManager::LoadLong(const std::string& key, std::int64_t def) {
    const std::string text = LoadString(key, std::to_string(def));
    return platform::StoredValue::ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max()).value_or(0);
}
void SaveManager::SaveDate(const std::string& key, DateTime value) { SaveLong(key, value.Ticks()); }
// Asks for 0 when the entry is missing, and LoadLong also gives 0 for text that is not a number,
// so one test covers missing, damaged and non-positive values. Ticks above MaxTicks are turned
// away before a DateTime is made from them.
DateTime SaveManager::LoadDate(const std::string& key, DateTime def) {
    const std::int64_t ticks = LoadLong(key, 0);
    if (ticks <= 0 || ticks > DateTime::MaxTicks) return def;
    return DateTime(ticks);
}

// The life's stats and dates.

void SaveManager::SavePlayerMoney(std::int64_t money, int saveIndex) {
    SaveLong(Key(saveIndex, "Money"), money);
}
std::int64_t SaveManager::LoadPlayerMoney(int saveIndex) {
    return LoadLong(Key(saveIndex, "Money"), DefaultMoney);
}
void SaveManager::SavePlayerReceivedMoney(std::int64_t money, int saveIndex) {
    SaveLong(Key(saveIndex, "ReceivedMoney"), money);
}
std::int64_t SaveManager::LoadPlayerReceivedMoney(int saveIndex) {
    return LoadLong(Key(saveIndex, "ReceivedMoney"), 0);
}
void SaveManager::SavePlayerHealth(float health, int saveIndex) {
    SaveFloat(Key(saveIndex, "Health"), health);
}
float SaveManager::LoadPlayerHealth(int saveIndex) {
    return LoadFloat(Key(saveIndex, "Health"), DefaultStat);
}
void SaveManager::SavePlayerMood(float mood, int saveIndex) { SaveFloat(Key(saveIndex, "Mood"), mood); }
float SaveManager::LoadPlayerMood(int saveIndex) { return LoadFloat(Key(saveIndex, "Mood"), DefaultStat); }
void SaveManager::SavePlayerDateBirth(DateTime date, int saveIndex) {
    SaveDate(Key(saveIndex, "DateBirth"), date);
}
// Rests on the same first day as the current date's default, so a life with neither stored is
// exactly 18 years old.
DateTime SaveManager::LoadPlayerDateBirth(int saveIndex) {
    return LoadDate(Key(saveIndex, "DateBirth"), GetDateOfFirstDay().AddYears(-StartAge));
}
void SaveManager::SavePlayerDateCurrent(DateTime date, int saveIndex) {
    SaveDate(Key(saveIndex, "DateCurrent"), date);
}
DateTime SaveManager::LoadPlayerDateCurrent(int saveIndex) {
    return LoadDate(Key(saveIndex, "DateCurrent"), GetDateOfFirstDay());
}
void SaveManager::SavePlayerMaxAge(int maxAge, int saveIndex) { SaveInt(Key(saveIndex, "MaxAge"), maxAge); }
int SaveManager::LoadPlayerMaxAge(int saveIndex) { return LoadInt(Key(saveIndex, "MaxAge"), DefaultMaxAge); }
void SaveManager::SavePlayerName(std::string name, int saveIndex) {
    SaveString(Key(saveIndex, "PlayerName"), std::move(name));
}
std::string SaveManager::LoadPlayerName(int saveIndex) { return LoadString(Key(saveIndex, "PlayerName"), ""); }
// Tells whether the stored name is a text key or the name itself; a missing entry means the name
// is to be taken as it stands.
void SaveManager::SavePlayerNameIsKey(bool isKey, int saveIndex) {
    SaveBool(Key(saveIndex, "PlayerNameIsKey"), isKey);
}
bool SaveManager::LoadPlayerNameIsKey(int saveIndex) {
    return LoadBool(Key(saveIndex, "PlayerNameIsKey"), false);
}

// The index is accepted but not used: the two boosts have one entry each for the whole store, and
// a boost runs on when the player changes lives.
void SaveManager::SavePlayerLifePotion(DateTime date, int) { SaveDate(std::string(LifePotionKey), date); }
DateTime SaveManager::LoadPlayerLifePotion(int) { return LoadDate(std::string(LifePotionKey), MinDate()); }
void SaveManager::SavePlayerWorkTime(DateTime date, int) { SaveDate(std::string(WorkTimeKey), date); }
DateTime SaveManager::LoadPlayerWorkTime(int) { return LoadDate(std::string(WorkTimeKey), MinDate()); }

// How the life ended.

void SaveManager::SaveDeathType(DeathType type, int saveIndex) {
    SaveInt(Key(saveIndex, "Death type "), static_cast<int>(type));
}
DeathType SaveManager::LoadDeathType(int saveIndex) {
    // The stored number is the enum's value, so the values in DeathType must not be renumbered. A
    // missing entry reads as a life still running.
    return static_cast<DeathType>(LoadInt(Key(saveIndex, "Death type "), 0));
}
// Also true for a won life, since anything but NotDead is an ending; ask IsWin to tell the two
// apart.
bool SaveManager::IsDead(int saveIndex) { return LoadDeathType(saveIndex) != DeathType::NotDead; }
bool SaveManager::IsWin(int saveIndex) { return LoadDeathType(saveIndex) == DeathType::Win; }
void SaveManager::SaveDeathSubtype(int subtype, int saveIndex) {
    SaveInt(Key(saveIndex, "Death subtype "), subtype);
}
int SaveManager::LoadDeathSubtype(int saveIndex) { return LoadInt(Key(saveIndex, "Death subtype "), 0); }
void SaveManager::SaveRevivalable(bool revivalable, int saveIndex) {
    SaveBool(Key(saveIndex, "Revivalable"), revivalable);
}
bool SaveManager::LoadRevivalable(int saveIndex) { return LoadBool(Key(saveIndex, "Revivalable"), true); }
void SaveManager::SaveAvailable(bool available, int saveIndex) {
    SaveBool(Key(saveIndex, "Available"), available);
}
// Missing means available, so ordinary lives need no entry and deleting one means writing false.
bool SaveManager::LoadAvailable(int saveIndex) { return LoadBool(Key(saveIndex, "Available"), true); }
void SaveManager::SaveUnreadable(bool unreadable, int saveIndex) {
    SaveBool(Key(saveIndex, "Unreadable"), unreadable);
}
bool SaveManager::LoadUnreadable(int saveIndex) {
    return LoadBool(Key(saveIndex, "Unreadable"), false);
}
void SaveManager::SaveTutorEnabled(bool enabled, int saveIndex) {
    SaveBool(Key(saveIndex, "Tutor enabled"), enabled);
}
bool SaveManager::LoadTutorEnabled(int saveIndex) {
    return LoadBool(Key(saveIndex, "Tutor enabled"), saveIndex < 1);
}
void SaveManager::SaveTutorComplited(std::string_view stepKey, bool complited, int saveIndex) {
    SaveBool(Key(saveIndex, "Tutor Complited ", stepKey), complited);
}
bool SaveManager::LoadTutorComplited(std::string_view stepKey, int saveIndex) {
    return LoadBool(Key(saveIndex, "Tutor Complited ", stepKey), false);
}

// Choices and the catalogue's per-life state.

void SaveManager::SaveCurrentIndex(std::string_view slot, int currentIndex, int saveIndex) {
    SaveInt(Key(saveIndex, "Current index ", slot), currentIndex);
}
// -1 means nothing chosen, which differs from 0, the first place in a list.
int SaveManager::LoadCurrentIndex(std::string_view slot, int saveIndex) {
    return LoadInt(Key(saveIndex, "Current index ", slot), -1);
}
void SaveManager::SaveCurrentKey(std::string_view slot, const std::string& key, int saveIndex) {
    SaveString(Key(saveIndex, "Current key ", slot), key);
}
std::string SaveManager::LoadCurrentKey(std::string_view slot, int saveIndex) {
    return LoadString(Key(saveIndex, "Current key ", slot), "");
}
// Uses the type's name as the slot, so typed and plain-text slots share one set of keys; a text
// slot spelled like a type name would be the same entry.
void SaveManager::SaveCurrentIndex(ItemType type, int currentIndex, int saveIndex) {
    SaveCurrentIndex(ItemTypeName(type), currentIndex, saveIndex);
}
int SaveManager::LoadCurrentIndex(ItemType type, int saveIndex) {
    return LoadCurrentIndex(ItemTypeName(type), saveIndex);
}
void SaveManager::SaveExperience(std::string_view commonKey, int experience, int saveIndex) {
    SaveInt(Key(saveIndex, "Experience ", commonKey), experience);
}
// -1 marks a course or work with no entry, apart from one that was begun and stands at 0.
int SaveManager::LoadExperience(std::string_view commonKey, int saveIndex) {
    return LoadInt(Key(saveIndex, "Experience ", commonKey), -1);
}
void SaveManager::SaveIsReachedItem(std::string_view commonKey, bool reached, int saveIndex) {
    SaveBool(Key(saveIndex, "Is reached ", commonKey), reached);
}
bool SaveManager::LoadIsReachedItem(std::string_view commonKey, int saveIndex) {
    return LoadBool(Key(saveIndex, "Is reached ", commonKey), false);
}
void SaveManager::SaveQuickDate(std::string_view commonKey, DateTime date, int saveIndex) {
    SaveDate(Key(saveIndex, "Quick Date ", commonKey), date);
}
DateTime SaveManager::LoadQuickDate(std::string_view commonKey, int saveIndex) {
    return LoadDate(Key(saveIndex, "Quick Date ", commonKey), MinDate());
}

// Daily rewards and the phone.

void SaveManager::SaveDailyDayNumber(int dayNumber, int saveIndex) {
    SaveInt(Key(saveIndex, "Daily day number"), dayNumber);
}
// The default comes from the caller here and in the next-date loader, so this class does not
// decide where the calendar begins.
int SaveManager::LoadDailyDayNumber(int defaultDay, int saveIndex) {
    return LoadInt(Key(saveIndex, "Daily day number"), defaultDay);
}
void SaveManager::SaveDailyNextDate(DateTime date, int saveIndex) {
    SaveDate(Key(saveIndex, "Daily next date"), date);
}
DateTime SaveManager::LoadDailyNextDate(DateTime defaultDate, int saveIndex) {
    return LoadDate(Key(saveIndex, "Daily next date"), defaultDate);
}
void SaveManager::SaveMobileNextEventDate(DateTime date, int saveIndex) {
    SaveDate(Key(saveIndex, "Mobile next event date"), date);
}
DateTime SaveManager::LoadMobileNextEventDate(int saveIndex) {
    return LoadDate(Key(saveIndex, "Mobile next event date"), MinDate());
}
void SaveManager::SaveMobileNextEventFastNumber(int number, int saveIndex) {
    SaveInt(Key(saveIndex, "Mobile next event fast number"), number);
}
int SaveManager::LoadMobileNextEventFastNumber(int saveIndex) {
    return LoadInt(Key(saveIndex, "Mobile next event fast number"), 0);
}
// The contact's state is one opaque text; its form is neither checked nor known here.
void SaveManager::SaveMobileUser(std::string_view nameKey, std::string contentToSave, int saveIndex) {
    SaveString(Key(saveIndex, "Mobile user ", nameKey), std::move(contentToSave));
}
std::string SaveManager::LoadMobileUser(std::string_view nameKey, std::string defaultContent,
                                        int saveIndex) {
    return LoadString(Key(saveIndex, "Mobile user ", nameKey), std::move(defaultContent));
}
void SaveManager::SaveEvent(MobileEventType type, bool happened, int saveIndex) {
    // The event's name is part of the key, so renaming one makes its stored flag read as not
    // happened.
    SaveBool(Key(saveIndex, "Event ", MobileEventTypeName(type)), happened);
}
bool SaveManager::LoadEvent(MobileEventType type, int saveIndex) {
    return LoadBool(Key(saveIndex, "Event ", MobileEventTypeName(type)), false);
}

// Goals, games of chance, advertising and cross-promotion.

void SaveManager::SaveGoalState(std::string_view nameKey, int state, int saveIndex) {
    SaveInt(Key(saveIndex, "Goal state ", nameKey), state);
}
int SaveManager::LoadGoalState(std::string_view nameKey, int saveIndex) {
    return LoadInt(Key(saveIndex, "Goal state ", nameKey), 0);
}
// Sums are 64-bit and go in as text, while the bonuses are plain integers; each must be read by
// the loader of its own kind.
void SaveManager::SaveRouletteSum(std::int64_t sum, int saveIndex) {
    SaveLong(Key(saveIndex, "Roulette sum"), sum);
}
std::int64_t SaveManager::LoadRouletteSum(int saveIndex) { return LoadLong(Key(saveIndex, "Roulette sum"), 0); }
void SaveManager::SaveRouletteBonus(int bonus, int saveIndex) {
    SaveInt(Key(saveIndex, "Roulette bonus"), bonus);
}
int SaveManager::LoadRouletteBonus(int saveIndex) { return LoadInt(Key(saveIndex, "Roulette bonus"), 0); }
void SaveManager::SaveSlotSum(std::int64_t sum, int saveIndex) { SaveLong(Key(saveIndex, "Slot sum"), sum); }
std::int64_t SaveManager::LoadSlotSum(int saveIndex) { return LoadLong(Key(saveIndex, "Slot sum"), 0); }
void SaveManager::SaveSlotBonus(int bonus, int saveIndex) { SaveInt(Key(saveIndex, "Slot bonus"), bonus); }
int SaveManager::LoadSlotBonus(int saveIndex) { return LoadInt(Key(saveIndex, "Slot bonus"), 0); }
void SaveManager::SaveCasinoStake(std::string_view game, int stake, int saveIndex) {
    // The game's name takes the suffix's place and " stake" follows it, so the space sits at the
    // front of the sub-key. LoadCasinoStake has to build the key the same way.
    const std::string key = Key(saveIndex, game, " stake");
    if (stake > 0) {
        SaveInt(key, stake);
    } else {
        // No stake is kept as no entry. Zero and negative stakes both end here, and loading then
        // gives 0.
        Prefs::DeleteKey(key);
    }
}
int SaveManager::LoadCasinoStake(std::string_view game, int saveIndex) {
    return LoadInt(Key(saveIndex, game, " stake"), 0);
}
void SaveManager::SaveAdsTotalCount(int count, int saveIndex) {
    SaveInt(Key(saveIndex, "Ads total count "), count);
}
int SaveManager::LoadAdsTotalCount(int saveIndex) { return LoadInt(Key(saveIndex, "Ads total count "), 0); }
// Counted per kind of ad beside the total above; writing one does not update the other, so the
// caller keeps them in step.
void SaveManager::SaveAdsCount(AdType type, int count, int saveIndex) {
    SaveInt(Key(saveIndex, "Ads count ", AdTypeName(type)), count);
}
int SaveManager::LoadAdsCount(AdType type, int saveIndex) {
    return LoadInt(Key(saveIndex, "Ads count ", AdTypeName(type)), 0);
}
void SaveManager::SaveAdsLastTime(AdType type, DateTime date, int saveIndex) {
    SaveDate(Key(saveIndex, "Ads last time ", AdTypeName(type)), date);
}
// An ad kind not yet shown reads as the earliest date.
DateTime SaveManager::LoadAdsLastTime(AdType type, int saveIndex) {
    return LoadDate(Key(saveIndex, "Ads last time ", AdTypeName(type)), MinDate());
}
void SaveManager::SavePromoStarted(bool started, int saveIndex) {
    SaveBool(Key(saveIndex, "Promo started "), started);
}
bool SaveManager::LoadPromoStarted(int saveIndex) { return LoadBool(Key(saveIndex, "Promo started "), false); }
// Held apart from the started flag, so a promotion that was begun but not yet rewarded can be told
// from a finished one.
void SaveManager::SavePromoRewardReceived(bool received, int saveIndex) {
    SaveBool(Key(saveIndex, "Promo reward received "), received);
}
bool SaveManager::LoadPromoRewardReceived(int saveIndex) {
    return LoadBool(Key(saveIndex, "Promo reward received "), false);
}
