#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advertising/AdType.h"
#include "economy/ItemType.h"
#include "persistence/DeathType.h"
#include "phone/MobileEventType.h"
#include "platform/time/DateTime.h"

// Every life is a numbered save slot in the preference store: its entries carry the prefix
// "Save index N ". Each operation builds its key and reads or writes the store at once; a
// saveIndex of -1 means the life being played.
class SaveManager {
public:
    // Global keys, shared by all lives.
    static constexpr std::string_view SavesKey = "Saves";
    static constexpr std::string_view SaveVersionKey = "Save version";
    static constexpr std::string_view LifePotionKey = "LifePotion";
    static constexpr std::string_view WorkTimeKey = "WorkTime";

    static int CurrentSaveIndex() { return currentSaveIndex; }
    static void CurrentSaveIndex(int index) { currentSaveIndex = index; }
    // Slots ever created; it only grows, so save indices are never reused.
    // The highest save index: the count past it still fits an int.
    static constexpr int MaxSaveIndex = 2147483646;
    static int SavesCount();
    static void SavesCount(int count);
    // Takes the next save index; writes no entry of the new life.
    static void StartNewGame();
    // The save indices that have entries in the store, lowest first. Read
    // from the keys themselves: a stored count is outside input.
    static std::vector<int> SaveIndices();
    // The index a key of a life belongs to, if it is one.
    static std::optional<int> SaveIndexOf(std::string_view key);
    static std::string GetSaveKey(int save);
    // Run each time the menu opens: converts a store of the older format
    // once, all of it in one transaction, and marks the store current.
    static void CheckSaveVersion();
    static constexpr std::string_view CurrentSaveVersion = "001";
    // Midnight of the first day of the device clock's current month.
    static platform::DateTime GetDateOfFirstDay();

    static void SaveInt(const std::string& key, int value);
    static int LoadInt(const std::string& key, int def);
    static void SaveFloat(const std::string& key, float value);
    static float LoadFloat(const std::string& key, float def);
    static void SaveString(const std::string& key, std::string value);
    static std::string LoadString(const std::string& key, std::string def);
    static void SaveBool(const std::string& key, bool value);
    static bool LoadBool(const std::string& key, bool def);
    static void SaveLong(const std::string& key, std::int64_t value);
    static std::int64_t LoadLong(const std::string& key, std::int64_t def);
    static void SaveDate(const std::string& key, platform::DateTime value);
    static platform::DateTime LoadDate(const std::string& key, platform::DateTime def);

    static void SavePlayerMoney(std::int64_t money, int saveIndex = -1);
    static std::int64_t LoadPlayerMoney(int saveIndex = -1);
    static void SavePlayerReceivedMoney(std::int64_t money, int saveIndex = -1);
    static std::int64_t LoadPlayerReceivedMoney(int saveIndex = -1);
    static void SavePlayerHealth(float health, int saveIndex = -1);
    static float LoadPlayerHealth(int saveIndex = -1);
    static void SavePlayerMood(float mood, int saveIndex = -1);
    static float LoadPlayerMood(int saveIndex = -1);
    static void SavePlayerDateBirth(platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadPlayerDateBirth(int saveIndex = -1);
    static void SavePlayerDateCurrent(platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadPlayerDateCurrent(int saveIndex = -1);
    static void SavePlayerMaxAge(int maxAge, int saveIndex = -1);
    static int LoadPlayerMaxAge(int saveIndex = -1);
    static void SavePlayerName(std::string name, int saveIndex = -1);
    static std::string LoadPlayerName(int saveIndex = -1);
    static void SavePlayerNameIsKey(bool isKey, int saveIndex = -1);
    static bool LoadPlayerNameIsKey(int saveIndex = -1);

    // The boosts' expiry dates are shared by all lives: the index is ignored.
    static void SavePlayerLifePotion(platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadPlayerLifePotion(int saveIndex = -1);
    static void SavePlayerWorkTime(platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadPlayerWorkTime(int saveIndex = -1);

    static void SaveDeathType(DeathType type, int saveIndex = -1);
    static DeathType LoadDeathType(int saveIndex = -1);
    // A won life counts as dead too.
    static bool IsDead(int saveIndex = -1);
    static bool IsWin(int saveIndex = -1);
    static void SaveDeathSubtype(int subtype, int saveIndex = -1);
    static int LoadDeathSubtype(int saveIndex = -1);
    static void SaveRevivalable(bool revivalable, int saveIndex = -1);
    static bool LoadRevivalable(int saveIndex = -1);
    static void SaveAvailable(bool available, int saveIndex = -1);
    static bool LoadAvailable(int saveIndex = -1);
    // A life of the older format whose text could not be read: listed, never played.
    static void SaveUnreadable(bool unreadable, int saveIndex = -1);
    static bool LoadUnreadable(int saveIndex = -1);
    // Missing, it is on for an index below 1 as passed (save 0, or -1 for the current life).
    static void SaveTutorEnabled(bool enabled, int saveIndex = -1);
    static bool LoadTutorEnabled(int saveIndex = -1);
    static void SaveTutorComplited(std::string_view stepKey, bool complited, int saveIndex = -1);
    static bool LoadTutorComplited(std::string_view stepKey, int saveIndex = -1);

    // Slot names: the ItemType names, "Work", "WorkAdditional", "Study1", "Study2".
    static void SaveCurrentIndex(std::string_view slot, int currentIndex, int saveIndex = -1);
    static int LoadCurrentIndex(std::string_view slot, int saveIndex = -1);
    static void SaveCurrentIndex(ItemType type, int currentIndex, int saveIndex = -1);
    static int LoadCurrentIndex(ItemType type, int saveIndex = -1);
    // The current entry's common key is kept beside its position ("" for
    // none): entries added to the catalogue between versions move positions,
    // and the key still finds the life's own entry.
    static void SaveCurrentKey(std::string_view slot, const std::string& key, int saveIndex = -1);
    static std::string LoadCurrentKey(std::string_view slot, int saveIndex = -1);
    static void SaveExperience(std::string_view commonKey, int experience, int saveIndex = -1);
    static int LoadExperience(std::string_view commonKey, int saveIndex = -1);
    static void SaveIsReachedItem(std::string_view commonKey, bool reached, int saveIndex = -1);
    static bool LoadIsReachedItem(std::string_view commonKey, int saveIndex = -1);
    static void SaveQuickDate(std::string_view commonKey, platform::DateTime date,
                              int saveIndex = -1);
    static platform::DateTime LoadQuickDate(std::string_view commonKey, int saveIndex = -1);

    static void SaveDailyDayNumber(int dayNumber, int saveIndex = -1);
    static int LoadDailyDayNumber(int defaultDay, int saveIndex = -1);
    static void SaveDailyNextDate(platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadDailyNextDate(platform::DateTime defaultDate,
                                                int saveIndex = -1);

    static void SaveMobileNextEventDate(platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadMobileNextEventDate(int saveIndex = -1);
    static void SaveMobileNextEventFastNumber(int number, int saveIndex = -1);
    static int LoadMobileNextEventFastNumber(int saveIndex = -1);
    static void SaveMobileUser(std::string_view nameKey, std::string contentToSave,
                               int saveIndex = -1);
    static std::string LoadMobileUser(std::string_view nameKey, std::string defaultContent,
                                      int saveIndex = -1);
    static void SaveEvent(MobileEventType type, bool happened, int saveIndex = -1);
    static bool LoadEvent(MobileEventType type, int saveIndex = -1);

    static void SaveGoalState(std::string_view nameKey, int state, int saveIndex = -1);
    static int LoadGoalState(std::string_view nameKey, int saveIndex = -1);

    static void SaveRouletteSum(std::int64_t sum, int saveIndex = -1);
    static std::int64_t LoadRouletteSum(int saveIndex = -1);
    static void SaveRouletteBonus(int bonus, int saveIndex = -1);
    static int LoadRouletteBonus(int saveIndex = -1);
    static void SaveSlotSum(std::int64_t sum, int saveIndex = -1);
    static std::int64_t LoadSlotSum(int saveIndex = -1);
    static void SaveSlotBonus(int bonus, int saveIndex = -1);
    static int LoadSlotBonus(int saveIndex = -1);
    // The stake of a spin under way ("Slot" or "Roulette"), kept until it is paid; 0 when none.
    static void SaveCasinoStake(std::string_view game, int stake, int saveIndex = -1);
    static int LoadCasinoStake(std::string_view game, int saveIndex = -1);

    static void SaveAdsTotalCount(int count, int saveIndex = -1);
    static int LoadAdsTotalCount(int saveIndex = -1);
    static void SaveAdsCount(AdType type, int count, int saveIndex = -1);
    static int LoadAdsCount(AdType type, int saveIndex = -1);
    static void SaveAdsLastTime(AdType type, platform::DateTime date, int saveIndex = -1);
    static platform::DateTime LoadAdsLastTime(AdType type, int saveIndex = -1);

    static void SavePromoStarted(bool started, int saveIndex = -1);
    static bool LoadPromoStarted(int saveIndex = -1);
    static void SavePromoRewardReceived(bool received, int saveIndex = -1);
    static bool LoadPromoRewardReceived(int saveIndex = -1);

private:
    // The key of a per-save datum: prefix, suffix, then the sub-key of keyed data.
    static std::string Key(int saveIndex, std::string_view suffix, std::string_view subKey = {});

    static inline int currentSaveIndex = -1;
};
