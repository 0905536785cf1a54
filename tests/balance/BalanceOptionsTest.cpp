/*
 * Checks how the balance tool's arguments become options: one test reads back a full set of
 * values, the other expects an error text for each bad argument list. Errors are reported in the
 * result, so both tests look at that field.
 */
#include <gtest/gtest.h>

#include "balance/BalanceOptions.h"

namespace {

BalanceOptions Parse(std::vector<std::string> args) {
    // The parser is given the program name first, as in argv, so the tests can list the options
    // alone.
    args.insert(args.begin(), "coinspire_balance");
    return BalanceOptions::Parse(args);
}

TEST(BalanceOptions, ReadsEveryOption) {
    const BalanceOptions options = Parse({"--lives", "7", "--seed", "42", "--attention", "0.5", "--policy",
                                          "frugal", "--policy", "idle", "--charts", "out"});
    EXPECT_TRUE(options.error.empty()) << options.error;
    EXPECT_EQ(options.lives, 7);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_DOUBLE_EQ(options.attention, 0.5);
    // A repeated --policy adds to the list in the order given and does not replace the earlier
    // one.
    EXPECT_EQ(options.policies, (std::vector<std::string>{"frugal", "idle"}));
    EXPECT_EQ(options.charts, "out");
}

TEST(BalanceOptions, RefusesValuesOutOfRangeOrMalformed) {
    const std::vector<std::vector<std::string>> bad = {
        {"--lives", "0"},        {"--lives", "10001"},      {"--lives", "3x"},   {"--lives"},
        {"--attention", "1.5"},  {"--attention", "-0.1"},   {"--seed", "-1"},    {"--policy", "gambler"},
        {"--charts", ""},        {"--unknown", "1"},
    };
    for (const auto& args : bad) {
        const BalanceOptions options = Parse(args);
        // The list with a lone --lives has no second element, so the message must not read args[1]
        // there.
        EXPECT_FALSE(options.error.empty()) << args.front() << " " << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace
