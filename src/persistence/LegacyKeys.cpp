/*
 * Turns positions in the older save's lists into key names. Goals and works are found in tables of
 * position runs, where the distance from a run's start gives the number; clothes and cars count up
 * to a limit and then pass to two premium names; contacts are a plain table. The results are used
 * as store keys, so a changed spelling or a shifted run would send old data to another entry.
 */
#include "persistence/LegacyKeys.h"

#include <array>
#include <string_view>

namespace {

// A run of positions sharing a name: positions first..last give prefix,
// then p - offset (plain or in two digits, or nothing for a single name),
// then suffix.
enum class Digits { None, Plain, Two };

struct Run {
    int first;
    int last;
    std::string_view prefix;
    int offset;
    Digits digits;
    std::string_view suffix;
};

// The runs follow each other without a gap from 0 to 93. Position 2 becomes 2 - 1 and gives
// "GoalWork1Max"; position 8 becomes 8 - 7 and gives "GoalHome01".
constexpr std::array<Run, 11> GoalRuns{{
    {0, 0, "GoalWork7Max", 0, Digits::None, ""},
    {1, 1, "GoalWorkFirst", 0, Digits::None, ""},
    {2, 7, "GoalWork", 1, Digits::Plain, "Max"},
    {8, 23, "GoalHome", 7, Digits::Two, ""},
    {24, 34, "GoalCloth", 23, Digits::Two, ""},
    {35, 46, "GoalFood", 34, Digits::Two, ""},
    {47, 51, "GoalFamily", 46, Digits::Two, ""},
    {52, 65, "GoalStudy", 51, Digits::Two, ""},
    {66, 81, "GoalCar", 65, Digits::Two, ""},
    {82, 87, "GoalSlot", 81, Digits::Plain, ""},
    {88, 93, "GoalRoulette", 87, Digits::Plain, ""},
}};

// Works by position: each career section's codes run from its first code on.
struct WorkRun {
    // Both ends of the run are included, and firstCode belongs to the position first.
    int first;
    int last;
    int firstCode;
};

// Position 12 lies in the run 11 to 15, so its code is 301 + 12 - 11 and the key is "Work302".
constexpr std::array<WorkRun, 7> MainWorks{{
    {0, 5, 101}, {6, 10, 201}, {11, 15, 301}, {16, 23, 401},
    {24, 31, 501}, {32, 35, 601}, {36, 44, 701},
}};
constexpr std::array<WorkRun, 3> AdditionalWorks{{{0, 3, 111}, {4, 8, 511}, {9, 16, 611}}};

// The order is the meaning: a contact's place here is its position in the old list, so entries
// must not be sorted or inserted.
constexpr std::array<std::string_view, LegacyKeys::ContactCount> Contacts{
    "Darling", "Mike",  "Bank",     "Doctor", "Police", "Mother",   "Lottery01", "Roger",
    "Abubadbul", "Anton", "John", "Client01", "Boss01", "Client02", "Boss02"};

std::string Name(const Run& run, int position) {
    const int number = position - run.offset;
    std::string name(run.prefix);
    if (run.digits == Digits::Plain) name += std::to_string(number);
    if (run.digits == Digits::Two) name += LegacyKeys::TwoDigits(number);
    return name.append(run.suffix);
}

template <std::size_t N>
std::string Work(const std::array<WorkRun, N>& runs, int position) {
    for (const WorkRun& run : runs) {
        if (position >= run.first && position <= run.last) {
            return "Work" + std::to_string(run.firstCode + position - run.first);
        }
    }
    // No run holds the position, negative ones included, so the name carries no code.
    return "Work";
}

// Numbered items up to count, then the two premium ones, then nothing.
std::string ItemWithPremium(std::string_view type, int position, int count) {
    // For clothes the count is 11: position 10 gives "Cloth11", 11 gives "ClothPremium1", 12 gives
    // "ClothPremium2" and 13 gives the empty name.
    const int n = position + 1;
    if (n >= 1 && n <= count) return std::string(type) + LegacyKeys::TwoDigits(n);
    if (n == count + 1 || n == count + 2) {
        return std::string(type) + "Premium" + std::to_string(n - count);
    }
    return {};
}

}  // namespace

// Expects 0 to 99. Higher digits are dropped, so 123 gives "23", and a negative number would not
// give digits.
std::string LegacyKeys::TwoDigits(int number) {
    return std::string(1, static_cast<char>('0' + number / 10 % 10)) +
           static_cast<char>('0' + number % 10);
}

std::string LegacyKeys::GoalName(int position) {
    for (const Run& run : GoalRuns) {
        if (position >= run.first && position <= run.last) return Name(run, position);
    }
    return {};
}

std::string LegacyKeys::ClothKey(int position) { return ItemWithPremium("Cloth", position, 11); }

std::string LegacyKeys::CarKey(int position) { return ItemWithPremium("Car", position, 16); }

// Has no upper end, unlike the cloth and car keys: the caller's list length is the limit.
std::string LegacyKeys::NumberedKey(const std::string& typeName, int position) {
    return typeName + TwoDigits(position + 1);
}

std::string LegacyKeys::WorkKey(int position) { return Work(MainWorks, position); }

std::string LegacyKeys::WorkAdditionalKey(int position) { return Work(AdditionalWorks, position); }

std::string LegacyKeys::ContactKey(int position) {
    if (position < 0 || position >= ContactCount) return {};
    return std::string(Contacts[static_cast<std::size_t>(position)]);
}
