/*
 * Reads the casino's numbers from a JSON file into one CasinoTuning and checks each value on the
 * way. Read passes the root to ReadSlot and ReadRoulette, which hand their parts to smaller
 * readers; a failed check throws through Need, so a half-checked object is not returned. Some
 * limits come from values read earlier, which fixes the order of several reads. Load keeps a
 * single result for the process, and Get loads it on first use.
 */
#include "minigames/CasinoTuning.h"

#include <cmath>
#include <optional>
#include <set>

#include "platform/data/DataFile.h"

using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;
using Path = std::filesystem::path;

namespace {

// Empty until the first successful Load; being local to the function, it is built on first use.
std::optional<CasinoTuning>& Loaded() {
    static std::optional<CasinoTuning> tuning;
    return tuning;
}

// Does not return when the check fails, so the lines after a call may rely on its condition.
void Need(bool ok, const Path& file, const std::string& entry, const std::string& problem) {
    if (!ok) throw DataError(file, entry, problem);
}

// A finite number within [min, max].
float Number(const Json& entry, const char* member, float min, float max, const Path& file,
             const std::string& name) {
    const float value = DataFile::Get<float>(entry, member, file, name);
    // Both ends are allowed, so equal limits demand one exact value.
    Need(std::isfinite(value) && value >= min && value <= max, file, name,
         std::string("\"") + member + "\" must be from " + std::to_string(min) + " to " +
             std::to_string(max));
    return value;
}

int Whole(const Json& entry, const char* member, int min, int max, const Path& file,
          const std::string& name) {
    const int value = DataFile::Get<int>(entry, member, file, name);
    Need(value >= min && value <= max, file, name,
         std::string("\"") + member + "\" must be from " + std::to_string(min) + " to " +
             std::to_string(max));
    return value;
}

CasinoTuning::Vec3 Triple(const Json& entry, const char* member, const Path& file,
                          const std::string& name) {
    const auto values = DataFile::Get<std::vector<float>>(entry, member, file, name);
    // Has to come before the three indexed reads below.
    Need(values.size() == 3, file, name, std::string("\"") + member + "\" needs three numbers");
    for (float v : values) {
        Need(std::isfinite(v) && std::abs(v) <= 1e5f, file, name,
             std::string("\"") + member + "\" holds a number out of range");
    }
    return {values[0], values[1], values[2]};
}

SlotResult ReadResult(const Json& entry, const Path& file, const std::string& name) {
    SlotResult result;
    result.name = DataFile::Get<std::string>(entry, "name", file, name);
    result.slotResultType = Whole(entry, "slotResultType", 0, 4, file, name);
    result.is7 = DataFile::Get<bool>(entry, "is7", file, name);
    // One chance may be 0; ReadResults only demands that the sum is above it.
    result.chance = Number(entry, "chance", 0, 1e6f, file, name);
    // Types 0 and 1 cannot carry the flag: type 1 with "is7" throws, type 2 with it passes.
    Need(!result.is7 || result.slotResultType >= 2, file, name,
         "\"is7\" needs a match of 2 to 4 reels");
    return result;
}

void ReadResults(const Json& slot, const Path& file, CasinoTuning::Slot& t) {
    const auto results = DataFile::Get<Json>(slot, "results", file, "slot");
    Need(results.is_array() && !results.empty() && results.size() <= 64, file, "slot.results",
         "needs 1 to 64 variants");
    // A double, so that a small chance is not rounded away beside one as large as a million.
    double sum = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string name = "slot.results[" + std::to_string(i) + "]";
        t.Results.push_back(ReadResult(results[i], file, name));
        sum += t.Results.back().chance;
    }
    Need(sum > 0, file, "slot.results", "the chances add up to 0");
}

void ReadReels(const Json& slot, const Path& file, CasinoTuning::Slot& t) {
    const auto reels = DataFile::Get<Json>(slot, "reels", file, "slot");
    const std::string name = "slot.reels";
    const auto extra = DataFile::Get<std::vector<std::vector<float>>>(reels, "extraSeconds", file, name);
    Need(extra.size() == 4, file, name, "\"extraSeconds\" needs four ranges, one per reel");
    for (std::size_t i = 0; i < 4; ++i) {
        // The size is tested first, since the other conditions index the pair. [1, 1] passes as a
        // fixed time, while [2, 1] and [9, 11] fail.
        Need(extra[i].size() == 2 && extra[i][0] >= 0 && extra[i][0] <= extra[i][1] &&
                 extra[i][1] <= 10,
             file, name, "\"extraSeconds\" range " + std::to_string(i) + " must be [min, max] within 0 to 10");
        t.extraSeconds[i] = {extra[i][0], extra[i][1]};
    }
    t.maxSpeed = Number(reels, "maxSpeed", 200, 20000, file, name);
    // Needs maxSpeed already read: its limit stays 1 below it, so with maxSpeed 2800 the highest
    // copySpeed is 2799.
    t.copySpeed = Number(reels, "copySpeed", 0, t.maxSpeed - 1, file, name);
    t.maxCopyAlfa = Number(reels, "maxCopyAlfa", 0, 0.5f, file, name);
    t.timeToStart = Number(reels, "timeToStart", 0.01f, 5, file, name);
    t.timeToWait = Number(reels, "timeToWait", 0, 5, file, name);
    t.border = Number(reels, "border", CasinoTuning::SymbolStep, 2000, file, name);
    // 140 units times 6 symbols makes 840, one full turn.
    constexpr float turn = CasinoTuning::SymbolStep * CasinoTuning::SymbolCount;
    // The lower and upper limits are the same, so the file must state exactly 840.
    t.offset = Number(reels, "offset", turn, turn, file, name);
    // The border's own range reaches 2000, so this is the check that stops a border of 840 or
    // more: 900 passes above and fails here.
    Need(t.offset > t.border, file, name, "\"offset\" must be above \"border\"");
}

void ReadCoins(const Json& slot, const Path& file, CasinoTuning::Slot& t) {
    const auto coins = DataFile::Get<Json>(slot, "coins", file, "slot");
    const std::string name = "slot.coins";
    t.coinDPosition = Triple(coins, "position", file, name);
    t.coinDForce = Triple(coins, "force", file, name);
    t.coinDAngle = Triple(coins, "angle", file, name);
    // The force must be read first, because its y is the upper limit here: with a y of 500, a
    // minForceY of 600 is refused.
    t.coinDFYmin = Number(coins, "minForceY", -1e5f, t.coinDForce.y, file, name);
    t.coinDelay = Number(coins, "delay", 0, 1, file, name);
    t.coinGravity = Number(coins, "gravity", 1, 1e5f, file, name);
    t.coinSize = Number(coins, "size", 4, 400, file, name);
}

// The three readers fill parts of the same object, which is returned only once each check has
// passed.
CasinoTuning::Slot ReadSlot(const Json& root, const Path& file) {
    const auto slot = DataFile::Get<Json>(root, "slot", file, "");
    CasinoTuning::Slot t;
    t.minAge = Whole(slot, "minAge", 0, 150, file, "slot");
    ReadResults(slot, file, t);
    ReadReels(slot, file, t);
    ReadCoins(slot, file, t);
    t.lampDelay = Number(slot, "lampDelay", 0.02f, 5, file, "slot");
    t.lampCount = Whole(slot, "lampCount", 1, 40, file, "slot");
    return t;
}

CasinoTuning::Cell ReadCell(const Json& entry, const Path& file, const std::string& name) {
    CasinoTuning::Cell cell;
    cell.name = DataFile::Get<std::string>(entry, "name", file, name);
    Need(!cell.name.empty() && cell.name.size() <= 32, file, name, "\"name\" must be 1 to 32 characters");
    // Key and label may each be left out and then read as empty, which the next check depends on.
    cell.key = DataFile::GetOr<std::string>(entry, "key", "", file, name);
    cell.label = DataFile::GetOr<std::string>(entry, "label", "", file, name);
    // Comparing the two empty flags for inequality demands exactly one text: both missing fails,
    // and so does both given.
    Need(cell.key.empty() != cell.label.empty(), file, name, "needs either \"key\" or \"label\"");
    Need(cell.label.size() <= 16, file, name, "\"label\" is longer than 16 characters");
    cell.xBet = Whole(entry, "xBet", 1, 36, file, name);
    cell.numbers = DataFile::Get<std::vector<int>>(entry, "numbers", file, name);
    Need(!cell.numbers.empty() && cell.numbers.size() <= CasinoTuning::Pockets, file, name,
         "\"numbers\" needs 1 to 37 pocket numbers");
    std::set<int> seen;
    for (int n : cell.numbers) {
        // The insert reports false for a number already seen, so [3, 3] fails as surely as [37].
        Need(n >= 0 && n < CasinoTuning::Pockets && seen.insert(n).second, file, name,
             "\"numbers\" must be distinct numbers from 0 to 36");
    }
    return cell;
}

void ReadChips(const Json& roulette, const Path& file, CasinoTuning::Roulette& t) {
    const std::string name = "roulette.chipBets";
    t.chipBets = DataFile::Get<std::vector<std::vector<int>>>(roulette, "chipBets", file, "roulette");
    // Makes sure that the first tier exists before its size is taken as the measure for the
    // others.
    Need(t.chipBets.size() == CasinoTuning::ChipTiers, file, name, "needs eight tiers");
    const std::size_t chips = t.chipBets[0].size();
    Need(chips >= 1 && chips <= CasinoTuning::MaxChips, file, name, "needs 1 to 8 chips a tier");
    for (const auto& tier : t.chipBets) {
        // Equal tiers let a chip's position pick its stake whichever tier is in use.
        Need(tier.size() == chips, file, name, "every tier needs the same number of chips");
        for (int stake : tier) {
            // The cap keeps payouts in range: 10,000,000 at the highest xBet of 36 is 360,000,000,
            // and with the roulette's factors of 1.1 and 1.2 about 475,200,000, still below the
            // 32-bit limit of 2,147,483,647.
            Need(stake > 0 && stake <= CasinoTuning::MaxStake, file, name,
                 "a stake must be from 1 to " + std::to_string(CasinoTuning::MaxStake));
        }
    }
}

void ReadCells(const Json& roulette, const Path& file, CasinoTuning::Roulette& t) {
    const auto cells = DataFile::Get<Json>(roulette, "cells", file, "roulette");
    Need(cells.is_array() && !cells.empty() && cells.size() <= 24, file, "roulette.cells",
         "needs 1 to 24 cells");
    std::set<std::string> names;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string name = "roulette.cells[" + std::to_string(i) + "]";
        t.cells.push_back(ReadCell(cells[i], file, name));
        // Checked after the cell is added, so the error names the position of the second holder of
        // the name.
        Need(names.insert(t.cells.back().name).second, file, name, "the name is used twice");
    }
    // Read after the cells, since its entries are positions in that list. With 5 cells, 4 is the
    // last valid entry; repeats are allowed.
    t.cellQueue = DataFile::Get<std::vector<int>>(roulette, "cellQueue", file, "roulette");
    Need(!t.cellQueue.empty() && t.cellQueue.size() <= 64, file, "roulette.cellQueue", "needs 1 to 64 entries");
    for (int index : t.cellQueue) {
        Need(index >= 0 && index < static_cast<int>(t.cells.size()), file, "roulette.cellQueue",
             "names a cell that does not exist");
    }
}

CasinoTuning::Roulette ReadRoulette(const Json& root, const Path& file) {
    const auto roulette = DataFile::Get<Json>(root, "roulette", file, "");
    CasinoTuning::Roulette t;
    t.minAge = Whole(roulette, "minAge", 0, 150, file, "roulette");
    ReadChips(roulette, file, t);
    ReadCells(roulette, file, t);
    const auto hints = DataFile::Get<Json>(roulette, "hints", file, "roulette");
    const std::string name = "roulette.hints";
    t.pauseBetweenChips = Number(hints, "pauseBetweenChips", 0, 10, file, name);
    // The lower limit above 0 keeps a fade's length usable as a divisor.
    t.maxTChips = Number(hints, "maxTChips", 0.02f, 5, file, name);
    // A depth is a share of full strength, from 0 for no visible change to 1 for the whole range.
    t.deepChips = Number(hints, "deepChips", 0, 1, file, name);
    t.pauseBetweenCells = Number(hints, "pauseBetweenCells", 0, 10, file, name);
    t.maxTCells = Number(hints, "maxTCells", 0.02f, 5, file, name);
    t.deepCells = Number(hints, "deepCells", 0, 1, file, name);
    return t;
}

}  // namespace

// Leaves the kept tuning alone, so a file can be checked without changing what Get returns.
CasinoTuning CasinoTuning::Read(const Path& file) {
    const Json root = DataFile::Read(file);
    CasinoTuning t;
    t.slot = ReadSlot(root, file);
    t.roulette = ReadRoulette(root, file);
    return t;
}

void CasinoTuning::Load() {
    // If Read throws, nothing is stored and the next call tries the file again; after a success,
    // further calls do nothing.
    if (!Loaded()) Loaded() = Read(DataFile::PathOf("catalogue/casino.json"));
}

// The reference stays valid for the rest of the run, as the stored value is filled once and not
// replaced.
const CasinoTuning& CasinoTuning::Get() {
    Load();
    return *Loaded();
}
