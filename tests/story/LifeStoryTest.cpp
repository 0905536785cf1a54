// The bounded history: how it grows, how it is thinned, and what the
// stored text takes from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "story/LifeStory.h"
#include "story/StoryCodec.h"

namespace {

using Mark = LifeStory::Mark;

// A record with fixed values after the money, so that tests differ only in what they pass. The 80
// is health, which the codec cases below limit to 100.
LifeStory::Month At(int month, std::int64_t money = 1000) { return {month, money, 80, 70, 3}; }

// A whole life from 18 to 90, one record a month, money in the billions by
// the end: the longest text a month can take.
LifeStory WholeLife() {
    LifeStory story;
    for (int month = LifeStory::LifeStartMonth; month <= 90 * 12; ++month) {
        // At month 1080 this is 9,720,000,000,000,000 less 9,000,000,000, or
        // 9,719,991,000,000,000: sixteen digits, which makes the byte budget a real test and still
        // fits 64 bits.
        story.AddMonth(At(month, -9'000'000'000LL + month * 9'000'000'000'000LL));
    }
    return story;
}

// Checks both limits, since a history could keep to the record count and still be too long as
// text.
TEST(LifeStoryTest, ALifeToNinetyStaysWithinItsBudgetAndKeepsItsEnds) {
    const LifeStory story = WholeLife();
    const auto& months = story.Months();
    EXPECT_LE(months.size(), LifeStory::MonthCapacity);
    EXPECT_LE(StoryCodec::EncodeMonths(months).size(), LifeStory::MonthBytes);
    EXPECT_GT(months.size(), LifeStory::MonthCapacity / 3) << "thinned to a readable picture, not to a few dots";
    EXPECT_EQ(months.front().month, LifeStory::LifeStartMonth);
    EXPECT_EQ(months.back().month, 90 * 12) << "the latest month is always shown";
    EXPECT_TRUE(story.FromStart());
    // Evenly: every gap but the newest is the stride.
    for (std::size_t i = 1; i + 1 < months.size(); ++i) {
        EXPECT_EQ(months[i].month - months[i - 1].month, story.Stride()) << i;
    }
    // The newest record need not fall on the stride. With a stride of 2, months 216, 218 and 219
    // are in order, the last gap being 1.
    EXPECT_LE(months.back().month - months[months.size() - 2].month, story.Stride());
}

TEST(LifeStoryTest, TheNewestRecordFollowsTheMonthUntilTheStrideIsReached) {
    LifeStory story;
    story.AddMonth(At(216, 1));
    story.AddMonth(At(216, 2));
    ASSERT_EQ(story.Months().size(), 1u) << "a month recorded twice keeps its latest state";
    EXPECT_EQ(story.Months().back().money, 2);
    // An older month must neither be inserted nor overwrite the newest record, so the money stays
    // at 2 from the second call.
    story.AddMonth(At(215, 3));
    EXPECT_EQ(story.Months().back().money, 2) << "a month older than the newest is ignored";
    story.AddMonth(At(217));
    story.AddMonth(At(218));
    // 216, 217 and 218 are all kept, as nothing has been thinned yet.
    EXPECT_EQ(story.Months().size(), 3u);
}

// Offers one death, one revival and 400 casino marks. The rare ones are also the oldest, so simply
// dropping from the front would lose them and fail the test.
TEST(LifeStoryTest, MarksBeyondTheBudgetThinTheCommonestKindAndKeepTheRareOnes) {
    LifeStory story;
    story.AddEvent({300, Mark::Death, 2, {}});
    story.AddEvent({301, Mark::Revival, 1, {}});
    // The thirteen-digit amount and the key make each mark long as text, which puts weight on the
    // byte limit as well as the count.
    for (int i = 0; i < 400; ++i) story.AddEvent({302 + i, Mark::Casino, 1'000'000'000'000LL, "StorySlot"});
    const auto& events = story.Events();
    EXPECT_LE(events.size(), LifeStory::EventCapacity);
    EXPECT_LE(StoryCodec::EncodeEvents(events).size(), LifeStory::EventBytes);
    EXPECT_EQ(events[0].kind, Mark::Death);
    EXPECT_EQ(events[1].kind, Mark::Revival);
    EXPECT_EQ(events[2].month, 302) << "the first of the thinned kind stays";
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const auto& a, const auto& b) { return a.month < b.month; }));
}

// The first record is at month 408, well after the start of a life, so the history has to report
// its own beginning.
TEST(LifeStoryTest, AHistoryBegunLateSaysSo) {
    LifeStory story;
    story.AddMonth(At(34 * 12));
    EXPECT_FALSE(story.FromStart());
    EXPECT_EQ(story.SinceMonth(), 34 * 12);
    EXPECT_FALSE(LifeStory{}.FromStart()) << "an empty history tells nothing of the life";
}

TEST(StoryCodecTest, AHistoryReadsBackAsItWasWritten) {
    const LifeStory story = WholeLife();
    const auto months = StoryCodec::DecodeMonths(StoryCodec::EncodeMonths(story.Months()));
    // The decoders return a result that may be empty, so it is checked before it is read.
    ASSERT_TRUE(months);
    EXPECT_EQ(*months, story.Months());
    // The second event carries a negative amount and an empty key, both of which must survive the
    // text form.
    const std::vector<LifeStory::Event> events{{216, Mark::Promotion, 0, "Work101Name"}, {300, Mark::Bankruptcy, -50, ""}};
    const auto read = StoryCodec::DecodeEvents(StoryCodec::EncodeEvents(events));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, events);
}

// One malformed text for each decoder. A null pointer means the case does not apply to that
// decoder, and the test skips it.
struct BadText {
    const char* what;
    const char* months;
    const char* events;
};

class StoryCodecBadTextTest : public testing::TestWithParam<BadText> {};

TEST_P(StoryCodecBadTextTest, IsRefusedWhole) {
    const BadText& c = GetParam();
    if (c.months != nullptr) {
        EXPECT_FALSE(StoryCodec::DecodeMonths(c.months)) << c.what;
    }
    if (c.events != nullptr) {
        EXPECT_FALSE(StoryCodec::DecodeEvents(c.events)) << c.what;
    }
}

// A month record has five fields and an event four, separated by commas and closed by a semicolon;
// the first case lacks only that semicolon. The descriptions contain spaces, which test names may
// not, so the cases are named Case0 to Case11 and the description appears in the failure message.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryCodecBadTextTest,
    testing::Values(BadText{"an unfinished record", "216,1000,80,70,3", "216,0,0,Work101Name"},
                    BadText{"a field too many", "216,1000,80,70,3,9;", "216,0,0,Key,x;"},
                    BadText{"a field too few", "216,1000,80,70;", "216,0,0;"},
                    BadText{"health above 100", "216,1000,101,70,3;", nullptr},
                    BadText{"a month past any life", "99999,1000,80,70,3;", "99999,0,0,;"},
                    BadText{"a negative month", "-1,1000,80,70,3;", "-1,0,0,;"},
                    BadText{"money past 64 bits", "216,99999999999999999999,80,70,3;", nullptr},
                    BadText{"a number with spaces", "216, 1000,80,70,3;", "216,0, 1,;"},
                    BadText{"an unknown kind", nullptr, "216,10,0,;"},
                    BadText{"a key that is not a name", nullptr, "216,0,0,Work 101;"},
                    BadText{"a key too long", nullptr, "216,0,0,AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA;"},
                    BadText{"an empty field", ",1000,80,70,3;", ",0,0,;"}),
    [](const testing::TestParamInfo<BadText>& info) { return "Case" + std::to_string(info.index); });

TEST(StoryCodecTest, MoreRecordsThanTheBudgetAreRefused) {
    std::string text;
    // The loop includes the capacity itself, so it writes one record more than allowed. The months
    // rise by one each time, which keeps order and duplicates out of the question.
    for (std::size_t i = 0; i <= LifeStory::MonthCapacity; ++i) text += std::to_string(216 + i) + ",0,0,0,-1;";
    EXPECT_FALSE(StoryCodec::DecodeMonths(text));
}

// Assign takes the stride, the month the history began, the records and the marks. Each refused
// call breaks one rule, and the story must still be empty after all five, so a refusal may not
// leave part of its input behind.
TEST(LifeStoryTest, StoredPartsOutOfOrderOrOverBudgetDoNotMakeAHistory) {
    LifeStory story;
    EXPECT_FALSE(story.Assign(1, 216, {At(220), At(219)}, {})) << "months out of order";
    EXPECT_FALSE(story.Assign(1, 216, {At(220), At(220)}, {})) << "a month twice";
    EXPECT_FALSE(story.Assign(0, 216, {At(220)}, {})) << "no spacing";
    EXPECT_FALSE(story.Assign(1, 230, {At(220)}, {})) << "begun after its first record";
    EXPECT_FALSE(story.Assign(1, 216, {}, {{230, Mark::Home, 0, ""}, {229, Mark::Car, 0, ""}})) << "marks out of order";
    EXPECT_TRUE(story.Empty());
    // A valid set for contrast: records at 216 and 218 match the stride of 2, the first is not
    // before the beginning, and a mark may fall between records, here at 217.
    EXPECT_TRUE(story.Assign(2, 216, {At(216), At(218)}, {{217, Mark::Home, 0, "Home01Name"}}));
    EXPECT_EQ(story.Stride(), 2);
}

}  // namespace
