/*
 * Reads the calendar's settings from a JSON file into one shared optional object. Load builds and
 * checks a whole new object before storing it, Get hands out a reference to it, and Unload empties
 * it. The parrot is looked up by name in the item catalogue, so the catalogue has to be loaded
 * first.
 */
#include "progression/DailyData.h"

#include <optional>

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "platform/data/DataFile.h"

using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;
using Path = std::filesystem::path;

namespace {

// A local static is built on first use, so it does not depend on the order in which other globals
// are initialised.
std::optional<DailyData>& Loaded() {
    static std::optional<DailyData> data;
    return data;
}

int Seconds(const Json& root, const char* member, int min, const Path& file) {
    const int value = DataFile::Get<int>(root, member, file, member);
    // Both ends are allowed. The caller picks the lower one: the daily wait needs at least 1
    // second, while the starting and cheat waits may be 0.
    if (value < min || value > DailyData::MaxWaitSeconds) {
        throw DataError(file, member, "must be from " + std::to_string(min) + " to 604800 seconds");
    }
    return value;
}

DailyDayData ReadDay(const Json& e, const Path& file, const std::string& name) {
    if (!e.is_object()) throw DataError(file, name, "must be an object");
    DailyDayData day;
    day.parrotDay = DataFile::GetOr<bool>(e, "parrotDay", false, file, name);
    day.moneyK = DataFile::Get<float>(e, "moneyK", file, name);
    day.stat = DataFile::Get<int>(e, "stat", file, name);
    // Written as a negated range because comparisons with NaN are false, so NaN is rejected too.
    if (!(day.moneyK >= 0 && day.moneyK <= 1000)) throw DataError(file, name, "\"moneyK\" must be from 0 to 1000");
    if (day.stat < 0 || day.stat > 100) throw DataError(file, name, "\"stat\" must be from 0 to 100");
    return day;
}

DailyData Read() {
    const Path file = DataFile::PathOf("catalogue/daily.json");
    const Json root = DataFile::Read(file);
    DailyData d;
    d.addSecond = Seconds(root, "addSecond", 1, file);
    d.addSecondAtStart = Seconds(root, "addSecondAtStart", 0, file);
    d.secondIfCheat = Seconds(root, "secondIfCheat", 0, file);
    d.animationTime = DataFile::Get<float>(root, "animationTime", file, "animationTime");
    d.animScale = DataFile::Get<float>(root, "animScale", file, "animScale");
    if (!(d.animationTime >= 0 && d.animationTime <= 5)) throw DataError(file, "animationTime", "must be from 0 to 5");
    if (!(d.animScale >= 1 && d.animScale <= 3)) throw DataError(file, "animScale", "must be from 1 to 3");
    d.statusKey = DataFile::Get<std::string>(root, "statusKey", file, "statusKey");
    const auto parrot = DataFile::Get<std::string>(root, "parrotItem", file, "parrotItem");
    d.parrotItem = ItemsController::LoadedCatalogue().FindItem(parrot);
    if (d.parrotItem == nullptr || d.parrotItem->itemType != ItemType::Parrot) {
        throw DataError(file, "parrotItem", "names no parrot: \"" + parrot + "\"");
    }
    const Json days = DataFile::Get<Json>(root, "days", file, "days");
    // The count must match exactly, since the loop below fills a fixed array by index.
    if (!days.is_array() || days.size() != DailyData::Days) throw DataError(file, "days", "must list 7 days");
    for (int i = 0; i < DailyData::Days; ++i) d.days[i] = ReadDay(days[i], file, "days[" + std::to_string(i) + "]");
    return d;
}

}  // namespace

// If Read throws, the assignment does not happen and the data loaded earlier stays in place.
void DailyData::Load() { Loaded() = Read(); }

void DailyData::Unload() { Loaded().reset(); }

const DailyData& DailyData::Get() {
    static const DailyData none;
    // The reference points into the shared object, so it must not be kept across Unload.
    return Loaded() ? *Loaded() : none;
}
