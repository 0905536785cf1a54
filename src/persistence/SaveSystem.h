#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/DailySaveData.h"
#include "persistence/SaveData.h"

// The older save format: one JSON text per save slot under global keys,
// counted by "Saves count". Only read, by the one-time conversion.
class SaveSystem {
public:
    static constexpr std::string_view SavesCountKey = "Saves count";
    static constexpr std::string_view SavesCountReservKey = "Saves count reserv";
    // More slots than any store of the older version held.
    static constexpr int MaxSlots = 10000;

    // One old slot as read.
    struct Slot {
        enum class State { Read, Missing, Unreadable };
        int index = 0;
        State state = State::Missing;
        SaveData data;
        std::string problem;  // why it could not be read
    };

    static bool HasOldSave();
    // The slots to read: the stored count, but never past the last slot
    // text there is (a count is outside input), nor past MaxSlots. A count
    // that is not a number reads every slot text there is.
    static int SlotCount();
    // Every old slot, in slot order.
    static std::vector<Slot> GetOldSaves();
    static Slot LoadSlot(int index);
    static bool LoadWin(int index);
    // A fresh record when the slot has none, or one that cannot be read.
    static DailySaveData LoadDaily(int saveIndex);
    // Keeps the old count as "Saves count reserv" and retires "Saves count".
    static void DeleteOldVersion();

    static std::string SlotKey(int index) { return "Save " + std::to_string(index); }

private:
    // The stored count as a number, when it is one.
    static std::optional<int> StoredCount();
    // One past the highest slot text in the store, at most MaxSlots.
    static int SlotsPresent();
};
