// The recorder keeps the months' stored text record by record: whatever a
// life does (a record a month, the newest rewritten within the stride, the
// whole history thinned), the store holds what encoding it afresh gives.
#include <gtest/gtest.h>

#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/DateTime.h"
#include "story/StoryCodec.h"
#include "story/StoryRecorder.h"
#include "story/StoryStore.h"

namespace {

using platform::DateTime;
using platform::Prefs;

class StoryRecorderTest : public testing::Test {
protected:
    void SetUp() override { Prefs::Use(&store_); }
    void TearDown() override { Prefs::Use(nullptr); }

    platform::MemoryPrefStore store_;
};

TEST_F(StoryRecorderTest, TheStoredMonthsAreTheHistoryEncodedWholeAtEveryStep) {
    const DateTime birth(2000, 1, 1);
    StoryRecorder recorder(0);
    int thinnings = 0;
    for (int day = 18 * 365; day <= 90 * 365; day += 11) {
        const int stride = recorder.Story().Stride();
        // Twice within some months, so the newest record is rewritten too.
        recorder.RecordMonth({birth, birth.AddDays(day), 7'000'000'000LL * day, 50, 60, day % 45});
        thinnings += recorder.Story().Stride() != stride ? 1 : 0;
        ASSERT_EQ(Prefs::GetString(StoryStore::MonthsKey(0), ""), StoryCodec::EncodeMonths(recorder.Story().Months()))
            << "day " << day;
    }
    EXPECT_GE(thinnings, 2) << "the walk thinned the history";
    // A recorder opened later goes on from what is stored.
    StoryRecorder reopened(0);
    reopened.RecordMonth({birth, birth.AddDays(91 * 365), 1, 1, 1, 1});
    EXPECT_EQ(Prefs::GetString(StoryStore::MonthsKey(0), ""), StoryCodec::EncodeMonths(reopened.Story().Months()));
}

}  // namespace
