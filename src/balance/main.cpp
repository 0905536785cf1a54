// Plays whole lives by named policies with the game's own code and prints
// the balance tables (README: "Balance").
#include <iostream>
#include <string>
#include <vector>

#include "balance/BalanceOptions.h"
#include "balance/BalanceRun.h"
#include "balance/BalanceTable.h"
#include "balance/LifeChart.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFolder.h"
#include "platform/log/DebugLog.h"

// Returns 2 for options that don't parse, 1 when the run or a chart file fails, and 0 otherwise,
// the help text included. Messages about failures go to stderr, so stdout carries nothing but the
// help or the tables.
int main(int argc, char** argv) {
    BalanceOptions options = BalanceOptions::Parse(std::vector<std::string>(argv, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "coinspire_balance: " << options.error << "\n" << BalanceOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << BalanceOptions::Usage();
        return 0;
    }
    // Must come before the loop below, which would otherwise have no policy to play.
    if (options.policies.empty()) options.policies = BalancePolicy::Names();
    // The game's own log lines (no ads, no services file) would bury the tables.
    platform::DebugLog::SetEcho(false);
    try {
        const BalanceRun run(platform::DataFolder::Find(options.gameData), options.seed, options.attention);
        BalanceTable table(run.NormalSecondForDay());
        for (const std::string& name : options.policies) {
            // Every policy is played by the same run object, so seed, attention and game data are
            // equal for all and the rows can be compared.
            const std::vector<LifeRecord> lives = run.Play(*BalancePolicy::Named(name), options.lives);
            table.Add(name, lives);
            // Without a chart folder the policy's work ends here, after its lives are in the
            // table.
            if (options.charts.empty()) continue;
            std::filesystem::create_directories(options.charts);
            const auto file = options.charts / (name + ".svg");
            // Only the first life is drawn, so the vector must hold at least one.
            if (!LifeChart::Write(file, lives.front().samples, name + ", seed " + std::to_string(options.seed))) {
                std::cerr << "coinspire_balance: cannot write " << file << "\n";
                return 1;
            }
        }
        // Printed after the last policy is done, so a failure on the way leaves no partial tables
        // on stdout.
        std::cout << "Lives per policy: " << options.lives << ", seed " << options.seed << ", attention "
                  << options.attention << ", " << run.NormalSecondForDay() << " s a day\n\n"
                  << table.Ends() << "\n" << table.Spending() << "\n" << table.QuickUses();
    } catch (const platform::DataError& error) {
        std::cerr << "coinspire_balance: cannot start: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "coinspire_balance: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
