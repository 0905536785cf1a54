/*
 * Checks how dates are written with custom patterns and read back from ISO text. Formatting takes
 * a pattern of repeated letters, quoted parts and escapes; parsing accepts a date alone or a date
 * and time joined by "T", and yields an empty optional for anything else tried here. The last test
 * joins the two, so that text written with the ISO pattern gives the same date again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/time/DateTime.h"

namespace platform {
namespace {

struct FormatCase {
    DateTime date;
    const char* format;
    const char* want;
};

TEST(DateTimeTextTest, FormatsCustomPatterns) {
    DateTime d(2027, 3, 5, 7, 8, 9, 45);
    // Fractions are cut, not rounded: 45 ms is .045, so "f" gives 0 and "ff" gives 04. Quoted text
    // and a letter after a backslash are copied literally, and a quote left open runs to the end
    // of the pattern.
    const FormatCase cases[] = {
        {d, "dd.MM.yyyy", "05.03.2027"},
        {d, "yyyy-MM-ddTHH:mm:ss", "2027-03-05T07:08:09"},
        {d, "d/M/yy", "5/3/27"},
        {d, "H:m:s", "7:8:9"},
        {d, "HH:mm:ss.fff", "07:08:09.045"},
        {d, "f ff", "0 04"},
        {d, "'Day' d", "Day 5"},
        {d, "'dd.MM' dd", "dd.MM 05"},
        {d, "\\d d", "d 5"},
        {d, "'open", "open"},
        {d, "", ""},
        {DateTime(2005, 11, 23), "y yy yyyy", "5 05 2005"},
        {DateTime(5, 1, 1), "yyyy", "0005"},
        {DateTime(2027, 12, 31, 23), "dd.MM HH", "31.12 23"},
        {DateTime::MaxValue(), "yyyy-MM-dd HH:mm:ss.fffffff", "9999-12-31 23:59:59.9999999"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(c.date.ToString(c.format), c.want) << c.format;
}

TEST(DateTimeTextTest, ParsesIsoDatesAndTimes) {
    EXPECT_EQ(DateTime::ParseIso("2027-03-05T07:08:09"), DateTime(2027, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::ParseIso("2024-02-29"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00"), DateTime::MinValue());
    EXPECT_EQ(DateTime::ParseIso("9999-12-31T23:59:59"), DateTime(9999, 12, 31, 23, 59, 59));
}

TEST(DateTimeTextTest, RejectsMalformedOrOutOfRangeText) {
    // Widths are fixed and the whole text must match, so a missing digit, a leading space, a sign
    // in place of a digit or a trailing "Z" is refused. Hour 24 and second 60 are refused too, not
    // carried over.
    const char* bad[] = {
        "",
        "2023-02-29",
        "1900-02-29",
        "2023-13-01",
        "2023-00-10",
        "0000-01-01",
        "2023-01-32",
        "2023-04-31",
        "2023-01-01T24:00:00",
        "2023-01-01T23:60:00",
        "2023-01-01T23:59:60",
        "2023-1-01",
        "2023-01-01 10:00:00",
        "2023-01-01T10:00",
        "2023-01-01T10:00:00Z",
        "+023-01-01",
        "2023/01/01",
        "2023-01-01T1a:00:00",
        " 2023-01-01",
        "-001-01-01",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << text;
}

TEST(DateTimeTextTest, IsoFormatAndParseRoundTrip) {
    DateTime d(1987, 7, 14, 16, 45, 30);
    EXPECT_EQ(DateTime::ParseIso(d.ToString("yyyy-MM-ddTHH:mm:ss")), d);
}

}  // namespace
}  // namespace platform
