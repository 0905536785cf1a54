/*
 * Parses the goals file into one shared set of records and hands out independent copies of it.
 * Read makes two passes, goals first and successors second, and keeps the links as indices;
 * Instantiate turns those into pointers between the new copies. The item catalogue has to be there
 * before Load, because ReadGoal asks it to read each requirement. Without loaded records
 * Instantiate returns an empty list.
 */
#include "progression/GoalCatalogue.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "economy/Catalogue.h"
#include "economy/ItemsController.h"
#include "platform/data/DataFile.h"

using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;
using Path = std::filesystem::path;

namespace {

// The two vectors run in parallel: next[i] belongs to goals[i]. Indices stay right when the
// vectors grow or move, where pointers to the goals might not.
struct Records {
    std::vector<Goal> goals;
    // Indices into goals of each goal's successors.
    std::vector<std::vector<std::size_t>> next;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are initialized.
std::optional<Records>& Loaded() {
    static std::optional<Records> records;
    return records;
}

Goal ReadGoal(const Json& e, const Path& file, const std::string& name) {
    Goal goal;
    goal.nameKey = name;
    goal.sprite = DataFile::GetOr<std::string>(e, "sprite", "", file, name);
    goal.constantReward = DataFile::GetOr<int>(e, "constantReward", 0, file, name);
    goal.partOfSalary = DataFile::GetOr<float>(e, "partOfSalary", 0, file, name);
    goal.isActiveAtStart = DataFile::GetOr<bool>(e, "isActiveAtStart", false, file, name);
    goal.requirement = ItemsController::LoadedCatalogue().ReadRequirement(e, file, name);
    goal.needWinValue = DataFile::GetOr<bool>(e, "needWinValue", false, file, name);
    goal.winValueRoulette = DataFile::GetOr<int>(e, "winValueRoulette", 0, file, name);
    goal.winValueSlot = DataFile::GetOr<int>(e, "winValueSlot", 0, file, name);
    if (goal.constantReward < 0) throw DataError(file, name, "\"constantReward\" must not be negative");
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(goal.partOfSalary >= 0 && goal.partOfSalary <= GoalCatalogue::MaxPartOfSalary)) {
        throw DataError(file, name, "\"partOfSalary\" must be from 0 to 100");
    }
    // The flag alone is not enough: GoalController::IsMet skips a total of 0 or less, so one of
    // them must be positive.
    const bool byTotal = goal.needWinValue && (goal.winValueRoulette > 0 || goal.winValueSlot > 0);
    if (!goal.requirement.hasRequirement && !byTotal) {
        throw DataError(file, name, "needs a \"requirement\" or a gambling total to be met");
    }
    return goal;
}

Records Read() {
    const Path file = DataFile::PathOf("catalogue/goals.json");
    const Json root = DataFile::Read(file);
    const Json entries = DataFile::Get<Json>(root, "goals", file, "");
    if (!entries.is_array() || entries.empty() || entries.size() > GoalCatalogue::MaxGoals) {
        throw DataError(file, "goals", "must be a list of 1 to 1000 goals");
    }
    Records r;
    std::unordered_map<std::string, std::size_t> byKey;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = "goals[" + std::to_string(i) + "]";
        if (!entries[i].is_object()) throw DataError(file, at, "must be an object");
        const auto name = DataFile::Get<std::string>(entries[i], "nameKey", file, at);
        // emplace refuses a key already present, which is how a repeated name is caught.
        if (name.empty() || !byKey.emplace(name, i).second) {
            throw DataError(file, at, "\"nameKey\" is empty or used twice: \"" + name + "\"");
        }
        r.goals.push_back(ReadGoal(entries[i], file, name));
    }
    // Successors are resolved once every name is in byKey, so a goal may name one that comes later
    // in the file.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = r.goals[i].nameKey;
        std::vector<std::size_t>& next = r.next.emplace_back();
        for (const auto& key : DataFile::GetOr<std::vector<std::string>>(entries[i], "next", {}, file, name)) {
            const auto found = byKey.find(key);
            if (found == byKey.end()) throw DataError(file, name, "\"next\" names the unknown goal \"" + key + "\"");
            next.push_back(found->second);
        }
    }
    return r;
}

}  // namespace

// Read finishes before the assignment, so a throw leaves the earlier records in place.
void GoalCatalogue::Load() { Loaded() = Read(); }

void GoalCatalogue::Unload() { Loaded().reset(); }

bool GoalCatalogue::IsLoaded() { return Loaded().has_value(); }

std::vector<std::unique_ptr<Goal>> GoalCatalogue::Instantiate() {
    std::vector<std::unique_ptr<Goal>> goals;
    if (!Loaded()) return goals;
    for (const Goal& goal : Loaded()->goals) goals.push_back(std::make_unique<Goal>(goal));
    // All copies exist before linking, so each pointer leads to a goal of this same set, and the
    // caller must keep the whole set alive together.
    for (std::size_t i = 0; i < goals.size(); ++i) {
        for (std::size_t next : Loaded()->next[i]) goals[i]->NextGoals.push_back(goals[next].get());
    }
    return goals;
}
