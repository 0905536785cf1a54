/*
 * Reads a life's daily-reward day and next date through the shared record reader, handing it the
 * size limit and the day's bounds, 0 to MaxDay.
 */
#include "persistence/DailySaveData.h"

#include "persistence/LegacyRecordReader.h"

std::optional<DailySaveData> DailySaveData::Parse(std::string_view text, std::string& problem) {
    return LegacyRecordReader::ParseText<DailySaveData>(
        text, MaxTextBytes, problem, [](const LegacyRecordReader& r, DailySaveData& daily) {
            r.Read("day", daily.day, 0, MaxDay);
            r.Read("nextDate", daily.nextDate);
            return true;
        });
}
