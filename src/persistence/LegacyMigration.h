#pragma once

#include "persistence/SaveSystem.h"
#include "platform/time/DateTime.h"

// Writes the lives of the older save format under the present per-save
// keys, once. The caller holds the store's batch, so the conversion reaches
// the disk whole or not at all; the old texts are never deleted.
class LegacyMigration {
public:
    // Days from the old format's last phone event to the next one.
    static constexpr int NextEventDays = 40;

    static void Run();

    // Where old slot 0 goes: its own index, unless lives of the present
    // scheme are already in the store, in which case after the last of them.
    static int FirstIndex();

private:
    static void ConvertSlot(const SaveSystem::Slot& slot, int saveIndex, platform::DateTime now);
    static void WriteLife(const SaveData& data, int oldIndex, int saveIndex, platform::DateTime now);
    static void WriteStats(const SaveData& data, int saveIndex, platform::DateTime now);
    static void WriteProgress(const SaveData& data, int saveIndex);
    static void WriteChoices(const SaveData& data, int saveIndex);
    static void WriteReached(const SaveData& data, int saveIndex);
    static void WriteExperience(const SaveData& data, int saveIndex);
    static void WritePhone(const SaveData& data, int oldIndex, int saveIndex);
};
