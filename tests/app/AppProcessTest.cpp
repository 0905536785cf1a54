// What only whole processes show: the data folder lock, a damaged store on
// disk, a data folder the game may not write, a window with no display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/data/DataFolder.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProcess;

// Gives each test a fresh folder under /tmp. dataDir_ is only named here, not created, so a test
// that needs files in it before the game starts has to make the folder itself.
class AppProcessTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal. The folder it makes is open to its owner alone,
        // which is why the permissions are widened below.
        char pattern[] = "/tmp/coinspire-app-XXXXXX";
        root_ = mkdtemp(pattern);
        // The unprivileged child must be able to reach the data folder.
        fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        dataDir_ = root_ / "data";
    }
    void TearDown() override {
        std::error_code ec;
        // A folder without write permission does not let its entries be removed, so what the
        // read-only test took away is given back first. The error code keeps this from throwing in
        // tests where the folder was never made.
        fs::permissions(dataDir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    // Looks up to 200 times, 50 ms apart, so it gives up after about ten seconds and returns
    // false.
    bool WaitFor(const fs::path& file) {
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(file)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    fs::path root_;
    fs::path dataDir_;
};

TEST_F(AppProcessTest, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    GameProcess first(dataDir_);
    // The picture serves as a signal: the first copy writes it after a frame, so once it exists
    // that copy is past its start. Without the wait the second copy might get to the folder first.
    const fs::path ready = root_ / "ready.png";
    first.Send("frames 1\nscreenshot " + ready.string() + "\n");
    ASSERT_TRUE(WaitFor(ready));

    auto second = GameProcess::Run(dataDir_, "frames 1\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;

    // The first copy is kept open while the second one is refused. Once it has ended, a third
    // start on the same folder has to succeed, so the lock may not outlive its process.
    EXPECT_EQ(first.Finish(), 0);
    auto third = GameProcess::Run(dataDir_, "frames 1\n");
    EXPECT_EQ(third.exitCode, 0) << third.output;
}

TEST_F(AppProcessTest, ADamagedStoreIsSetAsideAndThePlayerIsTold) {
    fs::create_directories(dataDir_);
    std::ofstream(dataDir_ / "coinspire.db") << "this is not a database, it is a shopping list";

    // The script plays on through the damaged start: the menu must be up with the notice on it,
    // and after the notice is dismissed a value is saved, which the reopened run below looks for.
    auto run = GameProcess::Run(dataDir_,
                                "frames 2\n"
                                "expect /scene == \"Menu\"\n"
                                "expect /texts contains \"set aside\"\n"
                                "tap \"OK\"\n"
                                "pref int Saves 1\n"
                                "frames 1\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;

    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(dataDir_)) {
        const std::string name = entry.path().filename().string();
        if (name.find("damaged") == std::string::npos) continue;
        // SQLite keeps -wal and -shm files beside a database. They may be set aside along with it,
        // and counting them would make one damaged store look like several.
        if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
        ++setAside;
        std::ifstream kept(entry.path());
        std::string text((std::istreambuf_iterator<char>(kept)), {});
        // The player's old bytes must survive under the new name, so the kept file is checked for
        // its content and not just for being there.
        EXPECT_NE(text.find("shopping list"), std::string::npos) << name;
    }
    EXPECT_EQ(setAside, 1);

    // A new process reads the value back, which shows that the replacement store reached the disk
    // and opens normally.
    auto reopened = GameProcess::Run(dataDir_, "expect /store/Saves/value == 1\n");
    EXPECT_EQ(reopened.exitCode, 0) << reopened.output;
}

TEST_F(AppProcessTest, AReadOnlyDataFolderKeepsThePlayGoing) {
    // The child runs as "nobody", who may not enter the checkout: it plays a
    // copy of the game that finds its data beside it.
    const fs::path game = GameProcess::CopyGameTo(root_ / "game", /*withData=*/true);
    auto setup = GameProcess::Run(dataDir_, "pref int Saves 3\nframes 1\n");
    ASSERT_EQ(setup.exitCode, 0) << setup.output;
    // Both the files and the folder lose write permission. A read-only folder stops new files from
    // being made but not writes to existing ones, and read-only files alone would still let new
    // ones appear beside them.
    for (const auto& entry : fs::directory_iterator(dataDir_)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(dataDir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Root is not held back by permission bits, so the child has to run unprivileged for the modes
    // above to matter. The disk still holds 3 while the script expects 4: the change must live on
    // in memory, with the failure reported in the output and the exit status still 0.
    auto run = GameProcess::Run(dataDir_,
                                "pref int Saves 4\n"
                                "frames 3\n"
                                "expect /store/Saves/value == 4\n",
                                /*asUnprivileged=*/true, game);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("error"), std::string::npos) << run.output;
}

TEST_F(AppProcessTest, AGameWithoutItsDataStopsAndNamesThePlacesLookedIn) {
    // The child would inherit the variable and could find its data through it, so the failure this
    // test waits for would not come.
    if (std::getenv(platform::DataFolder::EnvVar) != nullptr) GTEST_SKIP() << "the data folder is chosen by the environment";
    const fs::path game = GameProcess::CopyGameTo(root_ / "bare", /*withData=*/false);
    auto run = GameProcess::Run(dataDir_, "frames 1\n", false, game);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The message has to name the data folder beside the copied game, the one a level above it,
    // and the option that sets the place by hand.
    EXPECT_NE(run.output.find((root_ / "bare" / "data").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find((root_ / "data").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--game-data"), std::string::npos) << run.output;
}

TEST_F(AppProcessTest, WithoutADisplayTheWindowSaysSoInOneLineAndExits) {
    // Without the check SDL falls back to a driver that draws nowhere and the
    // window runs unseen; the frame limit ends such a run with status 0.
    auto run = GameProcess::RunWithout({"--data-dir", dataDir_.string(), "--frames", "30"},
                                       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const auto line = run.output.find("coinspire: no display");
    ASSERT_NE(line, std::string::npos) << run.output;
    // Cuts the output from the message to the end of its line, so the hint about --headless must
    // stand on that same line. If no newline follows, substr takes the rest of the output.
    const std::string said = run.output.substr(line, run.output.find('\n', line) - line);
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

// A desktop player has a keyboard: the clock keys answer only when asked for.
TEST_F(AppProcessTest, TheDebugSwitchOpensTheClockKeysFromTheStart) {
    const fs::path script = root_ / "keys.txt";
    // The expectation is the probe: second_for_day is below 0.2 only if the key was acted on. One
    // script serves both runs, so the switch is the only difference between them.
    std::ofstream(script) << "pref int Saves 1\nopen Game 0\nframes 2\nkey I\n"
                             "expect /clock/second_for_day < 0.2\n";
    const std::vector<std::string> args{"--headless", "--data-dir", dataDir_.string(), "--script", script.string()};
    std::vector<std::string> debugArgs = args;
    debugArgs.push_back("--debug");
    EXPECT_EQ(GameProcess::RunWithout(debugArgs, {}).exitCode, 0);
    // A failed expectation ends the run with 1, so this status means the script was read well and
    // the clock simply did not change.
    const auto plain = GameProcess::RunWithout(args, {});
    EXPECT_EQ(plain.exitCode, 1) << "without it the key does nothing: " << plain.output;
}

TEST_F(AppProcessTest, VersionPrintsOneLineAndExits) {
    auto run = GameProcess::RunWithout({"--version"}, {});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Compares the whole output, so a stray log line before or after the version fails the test.
    EXPECT_EQ(run.output, platform::CommandLine::VersionLine() + "\n");
}

}  // namespace
