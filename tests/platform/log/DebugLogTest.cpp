// The terminal shows what the player must see; the in-memory log keeps all.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "platform/log/DebugLog.h"
#include "support/EngineTest.h"

namespace {

using platform::DebugLog;

class DebugLogEcho : public testsupport::EngineTest {
protected:
    // What one line of each level puts on standard error.
    std::string EchoOfEachLevel() {
        std::ostringstream captured;
        std::streambuf* saved = std::cerr.rdbuf(captured.rdbuf());
        DebugLog::SetEcho(true);
        DebugLog::Info("reward line");
        DebugLog::Warning("store set aside");
        DebugLog::Error("cannot read");
        DebugLog::SetEcho(false);
        std::cerr.rdbuf(saved);
        return captured.str();
    }
};

TEST_F(DebugLogEcho, TheTerminalShowsWarningsAndErrorsOnly) {
    EXPECT_EQ(EchoOfEachLevel(), "[warning] store set aside\n[error] cannot read\n");
    ASSERT_EQ(DebugLog::Lines().size(), 3u) << "the in-memory log keeps the info line";
    EXPECT_EQ(DebugLog::Lines()[0].text, "reward line");
}

TEST_F(DebugLogEcho, VerboseShowsInfoLinesToo) {
    DebugLog::SetVerbose(true);
    EXPECT_EQ(EchoOfEachLevel(), "[info] reward line\n[warning] store set aside\n[error] cannot read\n");
}

}  // namespace
