/*
 * Reads the older saves out of the preference store and turns each slot's text into a record or a
 * reason why there is none. GetOldSaves takes its bound from SlotCount, which weighs the stored
 * count against the slot keys really there, and hands each index to LoadSlot. DeleteOldVersion has
 * to come after that reading: once the count key is gone, HasOldSave is false and SlotCount gives
 * 0.
 */
#include "persistence/SaveSystem.h"

#include <algorithm>
#include <limits>

#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/StoredValue.h"

using platform::Prefs;

bool SaveSystem::HasOldSave() { return Prefs::HasKey(std::string(SavesCountKey)); }

// A missing count is 0, while an empty result means there is a value that is no int. A count kept
// as text, such as "3", is accepted too.
std::optional<int> SaveSystem::StoredCount() {
    const auto value = Prefs::Get(std::string(SavesCountKey));
    if (!value) return 0;
    if (const int* number = std::get_if<int>(&*value)) return *number;
    const std::string* text = std::get_if<std::string>(&*value);
    if (text == nullptr) return std::nullopt;
    const auto number = platform::StoredValue::ParseInteger(
        *text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

int SaveSystem::SlotsPresent() {
    static constexpr std::string_view Prefix = "Save ";
    int present = 0;
    Prefs::ForEach([&present](const std::string& key, const platform::PrefValue&) {
        if (key.compare(0, Prefix.size(), Prefix) != 0) return;
        const auto index = platform::StoredValue::ParseInteger(
            std::string_view(key).substr(Prefix.size()), 0, MaxSlots - 1);
        // Rebuilding the key keeps out other spellings of a number: "Save 007" is not the "Save 7"
        // that LoadSlot would look up.
        if (index && SlotKey(static_cast<int>(*index)) == key) {
            present = std::max(present, static_cast<int>(*index) + 1);
        }
    });
    return present;
}

int SaveSystem::SlotCount() {
    const std::optional<int> stored = StoredCount();
    const int present = SlotsPresent();
    if (!stored) {
        platform::DebugLog::Warning("The older saves' count is not a number: every one of the " +
                                    std::to_string(present) + " slots there are is read");
        return present;
    }
    // With 5 stored and "Save 2" the highest slot, present is 3 and so is the result; a negative
    // count gives 0.
    return std::clamp(*stored, 0, present);
}

SaveSystem::Slot SaveSystem::LoadSlot(int index) {
    Slot slot;
    slot.index = index;
    const auto stored = Prefs::Get(SlotKey(index));
    const std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    if (stored && text == nullptr) {
        slot.state = Slot::State::Unreadable;
        slot.problem = "it holds a number, not a text";
        return slot;
    }
    if (text == nullptr || text->empty()) {
        slot.problem = stored ? "its text is empty" : "it has no text";
        return slot;
    }
    std::string problem;
    if (auto data = SaveData::Parse(*text, problem)) {
        slot.state = Slot::State::Read;
        slot.data = std::move(*data);
        return slot;
    }
    // The oldest form is tried only once the newer parser has refused the text, and is converted
    // to SaveData at once.
    std::string oldProblem;
    if (auto old = SaveDataOLD::Parse(*text, oldProblem)) {
        slot.state = Slot::State::Read;
        slot.data = SaveData(*old);
        return slot;
    }
    slot.state = Slot::State::Unreadable;
    // The reason of the form the text claims to be.
    slot.problem = problem == "a text of the oldest form" ? oldProblem : problem;
    return slot;
}

std::vector<SaveSystem::Slot> SaveSystem::GetOldSaves() {
    std::vector<Slot> slots;
    const int count = SlotCount();
    // A gap below the count still yields a Missing slot, so an entry's position equals its index.
    for (int i = 0; i < count; ++i) slots.push_back(LoadSlot(i));
    return slots;
}

bool SaveSystem::LoadWin(int index) {
    return Prefs::GetInt("ThisSaveWasWin " + std::to_string(index), 0) == 1;
}

DailySaveData SaveSystem::LoadDaily(int saveIndex) {
    const std::string key = "DailySave " + std::to_string(saveIndex);
    if (saveIndex < 0 || !Prefs::HasKey(key)) return {};
    std::string problem;
    if (auto daily = DailySaveData::Parse(Prefs::GetString(key, ""), problem)) return *daily;
    platform::DebugLog::Warning("The daily rewards of old save " + std::to_string(saveIndex) +
                                " cannot be read (" + problem + "): they start afresh");
    return {};
}

void SaveSystem::DeleteOldVersion() {
    const std::optional<int> stored = StoredCount();
    // The count is copied before its key is deleted; one that is not a number is replaced by the
    // slots present.
    Prefs::SetInt(std::string(SavesCountReservKey), stored ? *stored : SlotsPresent());
    Prefs::DeleteKey(std::string(SavesCountKey));
}
