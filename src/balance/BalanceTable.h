#pragma once

#include <string>
#include <vector>

#include "balance/LifeRecord.h"

// The balance tables, in Markdown: one row per policy for the ends of its
// lives, one for where their money went, one for the quick actions used.
class BalanceTable {
public:
    explicit BalanceTable(float normalSecondForDay) : secondForDay_(normalSecondForDay) {}

    void Add(const std::string& policy, const std::vector<LifeRecord>& lives);
    std::string Ends() const;
    std::string Spending() const;
    std::string QuickUses() const;

    // 1234 as "1,234", 2500000 as "2.5M": amounts of very different sizes side by side.
    static std::string Short(double amount);

private:
    struct Row {
        std::string policy;
        std::vector<LifeRecord> lives;
    };

    std::string EndsRow(const Row& row) const;
    double Minutes(int days) const { return days * static_cast<double>(secondForDay_) / 60; }

    float secondForDay_;
    std::vector<Row> rows_;
};
