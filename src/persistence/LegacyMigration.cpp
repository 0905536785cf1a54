/*
 * Turns each old save slot into entries of the present per-life keys, one small write per value.
 * Run picks the first free index, raises the life count and hands the slots over one by one;
 * ConvertSlot decides from the slot's state whether there is a life to write, and WriteLife
 * spreads a readable one over the Write helpers. Two indices travel together: the old one finds
 * what the old format kept outside the life's own text, the new one names the keys written. Values
 * the old format kept by position are given their present key through LegacyKeys. All lives share
 * one reading of the clock, so boost times are measured from the same moment.
 */
#include "persistence/LegacyMigration.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/LegacyKeys.h"
#include "persistence/SaveManager.h"
#include "platform/log/DebugLog.h"
#include "platform/time/DeviceClock.h"

using platform::DateTime;
using platform::DebugLog;

namespace {

// A work's place in the earlier version's list names it; today's list may
// hold it elsewhere (side gigs were added between the sections).
int PresentIndex(const std::vector<Work*>& works, std::string (*oldKey)(int), int oldPosition) {
    // A negative position means no work was chosen and passes through unchanged, without a
    // warning. Otherwise the position becomes a key and the key is looked up: if old position 3
    // names a work that now stands at 5, the result is 5. Copying the number as it is would give
    // the player another job.
    if (oldPosition < 0) return oldPosition;
    const std::string key = oldKey(oldPosition);
    for (std::size_t i = 0; i < works.size(); ++i) {
        if (works[i]->CommonKey() == key) return static_cast<int>(i);
    }
    // Reached when the catalogue no longer holds the work, or when the position lies past the old
    // table and so has no name. The life goes on without that work.
    platform::DebugLog::Warning("An old life's work " + key + " is not in the catalogue: none is kept");
    return -1;
}

// Seconds of a boost beyond this are damage; the boosts last hours.
constexpr double MaxBoostSeconds = 10.0 * 366 * 24 * 3600;

// The old format kept a boost as seconds left, the present one keeps the moment it ends. A
// negative remainder becomes 0 and ends the boost at now; 7200 seconds end it two hours after now.
// The upper bound keeps a damaged number from pushing the date out of range.
DateTime BoostExpiry(DateTime now, double secondsLeft) {
    return now.AddSeconds(std::clamp(secondsLeft, 0.0, MaxBoostSeconds));
}

// The order of the tests decides. A win counts even when the life is not marked dead, and the
// death counters are looked at only for a dead life. They start at -1, so 0 or more means that
// cause was recorded; with neither health nor mood recorded, age is what remains.
DeathType DeathOf(const SaveData& data, bool won) {
    if (won) return DeathType::Win;
    if (!data.isDead) return DeathType::NotDead;
    if (data.deathHealthN >= 0) return DeathType::Health;
    if (data.deathMoodN >= 0) return DeathType::Mood;
    return DeathType::Age;
}

// Callers name T outright, as in EachAt<bool>, because a lambda can't be matched to std::function
// while T is still being deduced. It also lets vector<bool>, which has no real bool elements to
// refer to, share this loop with the other lists.
template <typename T>
void EachAt(const std::vector<T>& list, const std::function<void(int, T)>& write) {
    for (std::size_t p = 0; p < list.size(); ++p) write(static_cast<int>(p), list[p]);
}

// Names a slot by its old index, so a log line can be matched to the old text and not to the new
// life number.
std::string OldSlotName(int index) { return "Old save " + std::to_string(index); }

}  // namespace

// With no lives present the old indices are kept. Otherwise both bounds matter: with a count of 2
// but a life stored at 4, the result is 5, as starting from the count would in time write over
// life 4.
int LegacyMigration::FirstIndex() {
    const std::vector<int> present = SaveManager::SaveIndices();
    if (present.empty()) return 0;
    return std::max(SaveManager::SavesCount(), present.back() + 1);
}

void LegacyMigration::Run() {
    // The usual case for a new player or one already converted: nothing is written under the life
    // keys.
    if (!SaveSystem::HasOldSave()) {
        SaveSystem::DeleteOldVersion();
        return;
    }
    const std::vector<SaveSystem::Slot> slots = SaveSystem::GetOldSaves();
    const int first = FirstIndex();
    if (first > 0 && !slots.empty()) {
        DebugLog::Warning("Lives of the present scheme are in the store: the " +
                          std::to_string(slots.size()) + " older lives follow them from save " +
                          std::to_string(first));
    }
    const int count = static_cast<int>(slots.size());
    // The count only grows. With first at 5 and three slots it becomes at least 8, and old slot 2
    // lands on 7. FirstIndex has to be asked before this and before any slot is written, since
    // both change its answer.
    SaveManager::SavesCount(std::max(SaveManager::SavesCount(), first + count));
    const DateTime now = platform::DeviceClock::Now();
    for (const SaveSystem::Slot& slot : slots) ConvertSlot(slot, first + slot.index, now);
    SaveSystem::DeleteOldVersion();
}

// A slot with no text holds no life: it is written as a deleted one. One
// that does not read keeps its text and is listed as not to be opened.
void LegacyMigration::ConvertSlot(const SaveSystem::Slot& slot, int saveIndex, DateTime now) {
    switch (slot.state) {
        case SaveSystem::Slot::State::Missing:
            DebugLog::Warning(OldSlotName(slot.index) + ": " + slot.problem +
                              "; it is written as a deleted life");
            // This flag is the life's only entry, and it is needed: a missing one reads as
            // available.
            SaveManager::SaveAvailable(false, saveIndex);
            return;
        case SaveSystem::Slot::State::Unreadable:
            DebugLog::Error(OldSlotName(slot.index) + " cannot be read (" + slot.problem +
                            "): its text is kept and the life is listed as unavailable");
            // Kept apart from the available flag so that a damaged life can be told from a deleted
            // one. No stats are written, so their loaders would give the defaults of a new life.
            SaveManager::SaveUnreadable(true, saveIndex);
            return;
        case SaveSystem::Slot::State::Read:
            SaveManager::SaveAvailable(slot.data.isAvailable, saveIndex);
            // A life the player had deleted keeps its number and its flag, but none of its
            // contents are carried over.
            if (slot.data.isAvailable) WriteLife(slot.data, slot.index, saveIndex, now);
            return;
    }
}

// A life that ended belongs to the archive, as a won or an aged one must:
// the present scheme tells it by "Revivalable", missing reads as running.
void LegacyMigration::WriteLife(const SaveData& data, int oldIndex, int saveIndex, DateTime now) {
    // The win is stored outside the life's text, so it is asked for by the old index.
    const DeathType death = DeathOf(data, SaveSystem::LoadWin(oldIndex));
    SaveManager::SaveDeathType(death, saveIndex);
    if (death != DeathType::NotDead) SaveManager::SaveRevivalable(false, saveIndex);
    WriteStats(data, saveIndex, now);
    WriteProgress(data, saveIndex);
    WriteChoices(data, saveIndex);
    WriteReached(data, saveIndex);
    WriteExperience(data, saveIndex);
    WritePhone(data, oldIndex, saveIndex);
}

void LegacyMigration::WriteStats(const SaveData& data, int saveIndex, DateTime now) {
    SaveManager::SavePlayerName(data.playerName, saveIndex);
    // Present money is whole, so the fraction is dropped toward zero: 1999.99 becomes 1999. The
    // old highest sum takes the place of the received total, which has no entry of its own in the
    // old format.
    SaveManager::SavePlayerMoney(static_cast<std::int64_t>(std::trunc(data.money)), saveIndex);
    SaveManager::SavePlayerReceivedMoney(static_cast<std::int64_t>(std::trunc(data.moneyMax)),
                                         saveIndex);
    SaveManager::SavePlayerHealth(data.health, saveIndex);
    SaveManager::SavePlayerMood(data.mood, saveIndex);
    SaveManager::SavePlayerDateBirth(data.date0, saveIndex);
    SaveManager::SavePlayerDateCurrent(data.dateCurrent, saveIndex);
    SaveManager::SavePlayerMaxAge(data.maxAge, saveIndex);
    // Shared by all lives: the last life converted decides them.
    SaveManager::SavePlayerLifePotion(BoostExpiry(now, data.LifePotionSecondsLeft));
    SaveManager::SavePlayerWorkTime(BoostExpiry(now, data.WorkTimeSecondsLeft));
}

void LegacyMigration::WriteProgress(const SaveData& data, int saveIndex) {
    SaveManager::SaveSlotBonus(data.slotBonus, saveIndex);
    SaveManager::SaveSlotSum(data.slotSum, saveIndex);
    SaveManager::SaveRouletteBonus(data.rouletteBonus, saveIndex);
    SaveManager::SaveRouletteSum(data.rouletteSum, saveIndex);
    SaveManager::SaveTutorEnabled(data.IsTutorEnabled, saveIndex);
    // Tutorial steps keep their position as their key, written in decimal ("0", "1"), while goals
    // are stored by name.
    EachAt<bool>(data.isTutorialComplited, [saveIndex](int p, bool done) {
        SaveManager::SaveTutorComplited(std::to_string(p), done, saveIndex);
    });
    EachAt<int>(data.GoalStates, [saveIndex](int p, int state) {
        SaveManager::SaveGoalState(LegacyKeys::GoalName(p), state, saveIndex);
    });
}

void LegacyMigration::WriteChoices(const SaveData& data, int saveIndex) {
    ItemsController::StoreIndex(ItemType::Cloth, data.currentClothIndex, saveIndex);
    ItemsController::StoreIndex(ItemType::Car, data.currentCarIndex, saveIndex);
    ItemsController::StoreIndex(ItemType::Home, data.currentHomeIndex, saveIndex);
    ItemsController::StoreIndex(ItemType::Food, data.currentFoodIndex, saveIndex);
    ItemsController::StoreIndex(ItemType::Family, data.currentFamilyIndex, saveIndex);
    // A pet was a plain yes or no; it becomes an index like the other choices, with -1 for none.
    ItemsController::StoreIndex(ItemType::Cat, data.currentCatStatus ? 1 : -1, saveIndex);
    ItemsController::StoreIndex(ItemType::Dog, data.currentDogStatus ? 1 : -1, saveIndex);
    const Catalogue& catalogue = ItemsController::LoadedCatalogue();
    // Only the two work lists go through the catalogue. The item and study indices are stored just
    // as the old life held them.
    ItemsController::StoreIndex(
        "Work", PresentIndex(catalogue.Works, LegacyKeys::WorkKey, data.currentWorkIndex), saveIndex);
    ItemsController::StoreIndex(
        "WorkAdditional",
        PresentIndex(catalogue.WorksAdditional, LegacyKeys::WorkAdditionalKey, data.currentWorkAdditionalIndex),
        saveIndex);
    ItemsController::StoreIndex("Study1", data.currentStudyIndex1, saveIndex);
    ItemsController::StoreIndex("Study2", data.currentStudyIndex2, saveIndex);
}

void LegacyMigration::WriteReached(const SaveData& data, int saveIndex) {
    const auto write = [saveIndex](const std::vector<bool>& list,
                                   const std::function<std::string(int)>& key) {
        EachAt<bool>(list, [&](int p, bool reached) {
            SaveManager::SaveIsReachedItem(key(p), reached, saveIndex);
        });
    };
    const auto numbered = [](ItemType type) {
        // The returned function holds its own copy of the name, so it still works after numbered
        // has returned. Positions count from 0 and keys from 1: position 0 gives a key ending in
        // "01".
        return [name = ItemTypeName(type)](int p) { return LegacyKeys::NumberedKey(name, p); };
    };
    write(data.isClothReached, LegacyKeys::ClothKey);
    write(data.isCarReached, LegacyKeys::CarKey);
    write(data.isHomeReached, numbered(ItemType::Home));
    write(data.isFoodReached, numbered(ItemType::Food));
    write(data.isFamilyReached, numbered(ItemType::Family));
}

void LegacyMigration::WriteExperience(const SaveData& data, int saveIndex) {
    const auto write = [saveIndex](const std::vector<int>& list,
                                   const std::function<std::string(int)>& key) {
        EachAt<int>(list, [&](int p, int experience) {
            SaveManager::SaveExperience(key(p), experience, saveIndex);
        });
    };
    write(data.studyExps, [](int p) { return LegacyKeys::NumberedKey("Study", p); });
    // The premium course was a single number and not a list, so its key is spelled out here.
    SaveManager::SaveExperience("StudyPremium01", data.studyPremiumExp, saveIndex);
    write(data.workExps, LegacyKeys::WorkKey);
    write(data.workAdditionalExps, LegacyKeys::WorkAdditionalKey);
    // Dates of last use are keyed by stat and place, so the first health entry goes under
    // "Health01".
    const auto quick = [saveIndex](const std::vector<DateTime>& list, const std::string& stat) {
        EachAt<DateTime>(list, [&](int p, DateTime date) {
            SaveManager::SaveQuickDate(LegacyKeys::NumberedKey(stat, p), date, saveIndex);
        });
    };
    quick(data.healthDateLastUse, "Health");
    quick(data.moodDateLastUse, "Mood");
}

void LegacyMigration::WritePhone(const SaveData& data, int oldIndex, int saveIndex) {
    const DailySaveData daily = SaveSystem::LoadDaily(oldIndex);
    SaveManager::SaveDailyDayNumber(daily.day, saveIndex);
    SaveManager::SaveDailyNextDate(daily.nextDateTime(), saveIndex);
    SaveManager::SaveMobileNextEventDate(data.lastEventDate.AddDays(NextEventDays), saveIndex);
    // Contacts are matched by position, so the loop stops where the key list does: of 17 contacts
    // the first 15 are converted and 2 are only reported.
    const std::size_t contacts = std::min<std::size_t>(data.MobileUserSaves.size(),
                                                       LegacyKeys::ContactCount);
    for (std::size_t p = 0; p < contacts; ++p) {
        const LegacyContact& contact = data.MobileUserSaves[p];
        const std::string key = LegacyKeys::ContactKey(static_cast<int>(p));
        // An unreadable chat gets no entry, so loading it later gives the caller's default
        // content. The contacts after it keep their own keys.
        if (contact.save) {
            SaveManager::SaveMobileUser(key, contact.save->ToJson(), saveIndex);
        } else {
            DebugLog::Warning(OldSlotName(oldIndex) + ": the chat with " + key +
                              " cannot be read (" + contact.problem +
                              "); it starts afresh and stays only in the old text");
        }
    }
    if (data.MobileUserSaves.size() > contacts) {
        DebugLog::Warning(OldSlotName(oldIndex) + " has " +
                          std::to_string(data.MobileUserSaves.size()) + " phone contacts; the " +
                          std::to_string(data.MobileUserSaves.size() - contacts) +
                          " past the game's " + std::to_string(contacts) +
                          " stay only in its old text");
    }
    SaveManager::SaveEvent(MobileEventType::Girl, data.deathEventGirl, saveIndex);
    SaveManager::SaveEvent(MobileEventType::Careerist, data.deathEventCareerist, saveIndex);
    SaveManager::SaveEvent(MobileEventType::Azart, data.deathEventAzart, saveIndex);
    SaveManager::SaveEvent(MobileEventType::Idiot, data.deathEventIdiot, saveIndex);
}
