/*
 * Turns the recorded lives of each policy into Markdown tables. Add stores a copy of the lives as
 * one row, and the rows print in the order they were added. The table methods only read those
 * rows: Each pulls one field out of the lives as doubles, then Spread or Mean condenses it into a
 * cell. Headers, separators and cells are written separately, so a new column must be added to
 * each of them in the same place.
 */
#include "balance/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>
#include <sstream>

namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values, not their average: 1, 2, 3, 4 gives 3.
template <typename T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The cast lets integer and floating fields alike go through the same Mean and Spread.
template <typename F>
std::vector<double> Each(const std::vector<LifeRecord>& lives, F field) {
    std::vector<double> values;
    for (const LifeRecord& life : lives) values.push_back(static_cast<double>(field(life)));
    return values;
}

double Mean(const std::vector<double>& values) {
    // No lives give 0 instead of a division by zero.
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The median, then the lowest and highest in brackets when they differ: 9, 3, 5 with no decimals
// gives "5 (3–9)", while 4, 4 gives just "4".
std::string Spread(const std::vector<double>& values, int decimals) {
    if (values.empty()) return "—";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::string text = Fixed(Median(values), decimals);
    if (*low != *high) text += " (" + Fixed(*low, decimals) + "–" + Fixed(*high, decimals) + ")";
    return text;
}

std::string Causes(const std::vector<LifeRecord>& lives) {
    int count[5] = {};
    // The remainder keeps the index inside the five counters; the names below must follow the
    // numeric order of DeathType.
    for (const LifeRecord& life : lives) ++count[static_cast<int>(life.end) % 5];
    static const char* const names[5] = {"running", "win", "health", "mood", "age"};
    std::string text;
    // Real endings come first and lives still running last; causes that nobody met are left out.
    for (int cause : {1, 2, 3, 4, 0}) {
        if (count[cause] == 0) continue;
        if (!text.empty()) text += ", ";
        text += names[cause] + std::string(" ") + std::to_string(count[cause]);
    }
    return text;
}

}  // namespace

void BalanceTable::Add(const std::string& policy, const std::vector<LifeRecord>& lives) {
    rows_.push_back({policy, lives});
}

std::string BalanceTable::Short(double amount) {
    const double size = amount < 0 ? -amount : amount;
    if (size >= 1e9) return Fixed(amount / 1e9, 1) + "B";
    if (size >= 1e6) return Fixed(amount / 1e6, 1) + "M";
    // Adding a half before the cut rounds to the nearest whole: 12345.6 becomes 12346. Working on
    // the size without its sign keeps the minus out of the grouping below.
    std::string digits = std::to_string(static_cast<long long>(size + 0.5));
    // Commas go in from the right, so an insertion never shifts a place still to be visited: 12346
    // has five digits, the first comma goes in at 2, and the result is "12,346".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return (amount < 0 ? "-" : "") + digits;
}

std::string BalanceTable::Ends() const {
    std::ostringstream out;
    out << "| policy | lives | wins | age at end | ends | bankruptcies | best step | play hours | longest wait, min | "
           "debuffed years | debuffs kept off |\n"
        << "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const Row& row : rows_) out << EndsRow(row) << "\n";
    return out.str();
}

std::string BalanceTable::EndsRow(const Row& row) const {
    const auto& lives = row.lives;
    const long wins = std::count_if(lives.begin(), lives.end(),
                                    [](const LifeRecord& life) { return life.end == DeathType::Win; });
    std::ostringstream out;
    out << "| " << row.policy << " | " << lives.size() << " | " << wins << " | "
        << Spread(Each(lives, [](const LifeRecord& l) { return l.endAge; }), 0) << " | " << Causes(lives) << " | "
        << Spread(Each(lives, [](const LifeRecord& l) { return l.bankruptcies; }), 0) << " | "
        << Spread(Each(lives, [](const LifeRecord& l) { return l.bestStep; }), 0) << " | "
        << Spread(Each(lives, [this](const LifeRecord& l) { return Minutes(l.days) / 60; }), 1) << " | "
        << Spread(Each(lives, [this](const LifeRecord& l) { return Minutes(l.longestWaitDays); }), 0) << " | "
        << Spread(Each(lives, [](const LifeRecord& l) { return l.debuffedDays / 365.25; }), 1) << " | "
        << Spread(Each(lives, [](const LifeRecord& l) { return l.debuffsKeptOff; }), 0) << " |";
    return out.str();
}

std::string BalanceTable::Spending() const {
    std::ostringstream out;
    out << "| policy (mean a life) |";
    for (const char* kind : LifeRecord::SpendNames) out << " " << kind << " |";
    out << " free money (paid in) | daily (paid in) | slot (won less staked) | goals claimed | goals (paid in) |\n| --- |";
    // The five extra are the columns named by hand after the spending kinds; the policy column
    // already has its separator.
    for (std::size_t i = 0; i < LifeRecord::SpendNames.size() + 5; ++i) out << " --- |";
    out << "\n";
    for (const Row& row : rows_) {
        out << "| " << row.policy << " |";
        // The kind indexes the spent amounts, so SpendNames must list its headings in the same
        // order and number.
        for (int kind = 0; kind < LifeRecord::SpendKinds; ++kind) {
            const auto spent = [kind](const LifeRecord& l) { return l.spent[static_cast<std::size_t>(kind)]; };
            out << " " << Short(Mean(Each(row.lives, spent))) << " |";
        }
        out << " " << Short(Mean(Each(row.lives, [](const LifeRecord& l) { return l.freeMoney; }))) << " | "
            << Short(Mean(Each(row.lives, [](const LifeRecord& l) { return l.dailyMoney; }))) << " | "
            << Short(Mean(Each(row.lives, [](const LifeRecord& l) { return l.casinoNet; }))) << " | "
            << Fixed(Mean(Each(row.lives, [](const LifeRecord& l) { return l.goalsClaimed; })), 1) << " | "
            << Short(Mean(Each(row.lives, [](const LifeRecord& l) { return l.goalMoney; }))) << " |\n";
    }
    return out.str();
}

std::string BalanceTable::QuickUses() const {
    // The keys are gathered over all policies first, so each row has the same columns even where a
    // policy never used an action. The set also drops duplicates and fixes a sorted column order.
    std::set<std::string> keys;
    for (const Row& row : rows_) {
        for (const LifeRecord& life : row.lives) {
            for (const auto& [key, uses] : life.quickUses) keys.insert(key);
        }
    }
    std::ostringstream out;
    out << "| policy (uses a life) |";
    for (const std::string& key : keys) out << " " << key << " |";
    out << "\n| --- |";
    for (std::size_t i = 0; i < keys.size(); ++i) out << " --- |";
    out << "\n";
    for (const Row& row : rows_) {
        out << "| " << row.policy << " |";
        for (const std::string& key : keys) {
            double uses = 0;
            for (const LifeRecord& life : row.lives) {
                // Looked up with find because the lives are const and a life may lack the key; it
                // then adds nothing but still counts in the mean. Uses of 3, 0 and 3 over three
                // lives show as 2.0.
                const auto found = life.quickUses.find(key);
                if (found != life.quickUses.end()) uses += found->second;
            }
            out << " " << Fixed(row.lives.empty() ? 0 : uses / static_cast<double>(row.lives.size()), 1) << " |";
        }
        out << "\n";
    }
    return out.str();
}
