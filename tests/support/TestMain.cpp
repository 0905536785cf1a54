// The test runner: every test, with a fixture or without, starts from the
// class-wide state of a new process, so the suite run in one process gives
// the same results as one process per test.
#include <gtest/gtest.h>

#include "platform/app/StateReset.h"
#include "scenes/GameReset.h"

namespace {

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { platform::StateReset::Run(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GameReset::Register();
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
