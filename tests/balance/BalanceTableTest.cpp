/*
 * Checks the text BalanceTable makes of single amounts and of a policy's lives, using made-up
 * lives whose every expected cell can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "balance/BalanceTable.h"

namespace {

// Amounts stay whole up to 999,999 and are then cut to one decimal. 7.25 billion lies exactly
// between two results and is expected as 7.2B.
TEST(BalanceTable, ShortensAmountsOfEverySize) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"}, {999, "999"}, {1234, "1,234"}, {999999, "999,999"}, {2500000, "2.5M"},
        {7.25e9, "7.2B"}, {-1234, "-1,234"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(BalanceTable::Short(amount), text) << amount;
}

// Derives the remaining fields by whole-number division: age 62 gives 62 / 20 = 3 goals.
LifeRecord Life(DeathType end, int age, int days, int wait) {
    LifeRecord life;
    life.end = end;
    life.endAge = age;
    life.days = days;
    life.longestWaitDays = wait;
    life.debuffedDays = days / 2;
    life.bestStep = end == DeathType::Win ? 45 : 20;
    life.spent[LifeRecord::Home] = 3000;
    life.quickUses["Health01"] = 4;
    life.goalsClaimed = age / 20;
    life.debuffsKeptOff = age / 20;
    life.goalMoney = 1500;
    return life;
}

TEST(BalanceTable, SumsUpThePolicysLives) {
    // Two seconds a day: 1800 days are an hour of play, 30 days a minute.
    BalanceTable table(2);
    table.Add("careful", {Life(DeathType::Win, 60, 1800, 600), Life(DeathType::Mood, 40, 900, 300),
                          Life(DeathType::Win, 62, 3600, 900)});
    const std::string ends = table.Ends();
    // Ranges read median (lowest–highest). The 900, 450 and 1800 debuffed days appear as years:
    // 900 / 365 is 2.5.
    EXPECT_NE(ends.find("| careful | 3 | 2 | 60 (40–62) | win 2, mood 1 | 0 | 45 (20–45) | 1.0 (0.5–2.0) | "
                        "20 (10–30) | 2.5 (1.2–4.9) | 3 (2–3) |"),
              std::string::npos)
        << ends;
    EXPECT_NE(table.Spending().find("| careful | 0 | 0 | 3,000 |"), std::string::npos) << table.Spending();
    // Goals are averaged: (3 + 2 + 3) / 3 is 2.7.
    EXPECT_NE(table.Spending().find("| 2.7 | 1,500 |\n"), std::string::npos) << table.Spending();
    EXPECT_NE(table.QuickUses().find("| careful | 4.0 |"), std::string::npos) << table.QuickUses();
}

}  // namespace
