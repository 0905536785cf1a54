// A script line is outside input: each bad one ends the run with exit 2 and a
// message naming the line, and none crashes or runs forever.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProcess;

// One script with the exit status it must end in. Besides bad lines the table holds odd but
// acceptable ones, which must end with 0.
struct DriverLine {
    const char* name;
    std::string script;
    int exitCode;
    std::string named;  // what the message names; empty for a good run
};

void PrintTo(const DriverLine& c, std::ostream* os) { *os << c.name; }

// Balanced, so Deep(2) is "[[]]" and only the depth of the value can be refused.
std::string Deep(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

class DriverLineTest : public testing::TestWithParam<DriverLine> {
protected:
    // Every case gets its own folder, so a preference stored by one script cannot reach another.
    void SetUp() override {
        char pattern[] = "/tmp/coinspire-lines-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(DriverLineTest, EndsAsTheLineDeserves) {
    const auto run = GameProcess::Run(root_ / "data", GetParam().script);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output.substr(0, 2000);
    if (!GetParam().named.empty()) {
        EXPECT_NE(run.output.find(GetParam().named), std::string::npos) << run.output.substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DriverLineTest,
    testing::Values(
        DriverLine{"AWordAsAnArrayIndex", "frames 1\nexpect /texts/ == 1\n", 2, "stdin:2"},
        DriverLine{"ADeepValue", "frames 1\nexpect /texts == " + Deep(100000) + "\n", 2, "stdin:2"},
        DriverLine{"ADeepValueContained", "frames 1\nexpect /texts contains " + Deep(100000) + "\n", 2,
                   "stdin:2"},
        DriverLine{"AValueBeyondADouble", "frames 1\nexpect /frame < 1e400\n", 2, "stdin:2"},
        DriverLine{"AnEndlessWait", "wait 1e300\n", 2, "stdin:1"},
        DriverLine{"AFrameTooShortToEndAWait", "dt 1e-300\nwait 1\n", 2, "stdin:1"},
        DriverLine{"TooManyFrames", "frames 99999999999\n", 2, "stdin:1"},
        DriverLine{"AByteOrderMark", "\xEF\xBB\xBF" "frames 1\nexpect /frame >= 1\n", 0, ""},
        DriverLine{"TextThatIsNotUtf8InTheDump",
                   "pref string Name \"\xFF\xFE\"\nframes 1\ndump\nexpect /store/Name/value != 1\n", 0, ""},
        DriverLine{"AScreenshotOnAFullDisk", "frames 1\nscreenshot /dev/full\n", 2, "stdin:2"},
        DriverLine{"ADumpOnAFullDisk", "frames 1\ndump /dev/full\n", 2, "stdin:2"}),
    [](const testing::TestParamInfo<DriverLine>& info) { return std::string(info.param.name); });

}  // namespace
