/*
 * Reads the tuning file into a LifeTuning, keeps one copy for the process and writes its values
 * onto a Player or a TimeController. Get loads on first use, while Read goes to the file every
 * time and leaves the kept copy alone. The values reach the game only through ApplyTo.
 */
#include "core/LifeTuning.h"

#include <optional>

#include "core/Player.h"
#include "core/TimeController.h"
#include "platform/data/DataFile.h"

using platform::DataError;
using platform::DataFile;

namespace {

// Empty until the first successful Load.
std::optional<LifeTuning>& Loaded() {
    static std::optional<LifeTuning> tuning;
    return tuning;
}

platform::Color ReadColor(const DataFile::Json& entry, const std::filesystem::path& file) {
    const auto rgba = DataFile::Get<std::vector<float>>(entry, "colorBaffed", file, "clock");
    // A missing alpha is refused rather than filled in, since the indexing below needs all four.
    if (rgba.size() != 4) throw DataError(file, "clock", "\"colorBaffed\" needs four numbers");
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

LifeTuning LifeTuning::Read() {
    const auto file = DataFile::PathOf("catalogue/life_tuning.json");
    const DataFile::Json root = DataFile::Read(file);
    const auto clock = DataFile::Get<DataFile::Json>(root, "clock", file, "");
    const auto player = DataFile::Get<DataFile::Json>(root, "player", file, "");
    const auto pulse = DataFile::Get<DataFile::Json>(player, "pulse", file, "player");
    // Every field is assigned below, so the defaults in the struct never outlast a successful
    // read.
    LifeTuning t;
    t.secondForDay = DataFile::Get<float>(clock, "secondForDay", file, "clock");
    // Zero is refused as well as negative numbers, because a day has to last some time.
    if (t.secondForDay <= 0) throw DataError(file, "clock", "\"secondForDay\" must be above 0");
    t.colorBaffed = ReadColor(clock, file);
    t.healthPerMonth = DataFile::Get<float>(player, "healthPerMonth", file, "player");
    t.moodPerMonth = DataFile::Get<float>(player, "moodPerMonth", file, "player");
    t.deltaSize = DataFile::Get<float>(pulse, "deltaSize", file, "player.pulse");
    t.growSeconds = DataFile::Get<float>(pulse, "growSeconds", file, "player.pulse");
    t.growWaitSeconds = DataFile::Get<float>(pulse, "growWaitSeconds", file, "player.pulse");
    t.shrinkSeconds = DataFile::Get<float>(pulse, "shrinkSeconds", file, "player.pulse");
    t.shrinkWaitSeconds = DataFile::Get<float>(pulse, "shrinkWaitSeconds", file, "player.pulse");
    return t;
}

void LifeTuning::Load() {
    // When Read throws, nothing is stored, so the next call tries the file again.
    if (!Loaded()) Loaded() = Read();
}

const LifeTuning& LifeTuning::Get() {
    Load();
    // The reference stays good, as a loaded copy is never replaced.
    return *Loaded();
}

void LifeTuning::ApplyTo(Player& player) const {
    player.healthPerMonth = healthPerMonth;
    player.moodPerMonth = moodPerMonth;
    player.deltaSize = deltaSize;
    // The player's "1" times are the growing half of the pulse, its "2" times the shrinking half.
    player.pulsatingTime1 = growSeconds;
    player.pulsatingTimeWait1 = growWaitSeconds;
    player.pulsatingTime2 = shrinkSeconds;
    player.pulsatingTimeWait2 = shrinkWaitSeconds;
}

void LifeTuning::ApplyTo(TimeController& clock) const {
    clock.SecondForDay(secondForDay);
    clock.ColorBaffed = colorBaffed;
}
