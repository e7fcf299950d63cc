#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Clock.h"

namespace eng {
namespace {

// Checks nothing: the fields go straight into the DateTime in this order, and a date alone means
// midnight.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {year, month, day, hour, minute, second};
}

TEST(DateStamp, FormatsZeroPaddedFields) {
    // All six fields differ, so a swapped pair, such as day before month, would show.
    EXPECT_EQ(FormatStamp(At(2024, 3, 7, 9, 5, 1)), "03/07/2024 09:05:01");
    EXPECT_EQ(FormatStamp(At(1999, 12, 31, 23, 59, 59)), "12/31/1999 23:59:59");
    // Year 7 still takes four digits, which keeps the stamp at the 19 characters that parsing
    // insists on.
    EXPECT_EQ(FormatStamp(At(7, 1, 1)), "01/01/0007 00:00:00");
}

TEST(DateStamp, ParsesWhatItFormats) {
    // Besides two leap days, this holds the first and last seconds that a four-digit year from 1
    // on can express.
    const DateTime moments[] = {At(2024, 2, 29, 0, 0, 0), At(2000, 2, 29, 12, 30, 45), At(1, 1, 1),
                                At(9999, 12, 31, 23, 59, 59), At(2023, 11, 30, 7, 8, 9)};
    for (const DateTime& moment : moments) {
        const std::string stamp = FormatStamp(moment);
        SCOPED_TRACE(stamp);
        const auto parsed = ParseStamp(stamp);
        // Must stop here on failure, since the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, moment);
    }
}

// What is kept to be read again has a stamp only within the form's years: a clock moved past 9999
// or before year 1 gets none, rather than a text no reader takes ("01/29/10114").
TEST(DateStamp, OnlyMomentsOfTheFormsYearsHaveAStamp) {
    EXPECT_EQ(StampOf(At(2024, 3, 7, 9, 5, 1)), "03/07/2024 09:05:01");
    EXPECT_EQ(StampOf(At(1, 1, 1)), "01/01/0001 00:00:00");
    EXPECT_EQ(StampOf(At(9999, 12, 31, 23, 59, 59)), "12/31/9999 23:59:59");
    const DateTime without[] = {At(10000, 1, 1), At(10114, 1, 29), At(0, 12, 31, 23, 59, 59), At(-40, 6, 1),
                                At(2024, 2, 30)};
    for (const DateTime& moment : without) {
        SCOPED_TRACE(FormatStamp(moment));
        EXPECT_EQ(StampOf(moment), std::nullopt);
    }
    // A moved clock lands outside the form and back.
    const DateTime past = AddHours(At(9999, 12, 31, 23, 0, 0), 2);
    EXPECT_EQ(past.Year, 10000);
    EXPECT_EQ(StampOf(past), std::nullopt);
    EXPECT_EQ(StampOf(AddHours(past, -2)), "12/31/9999 23:00:00");
}

TEST(DateStamp, RejectsAnythingNotExactlyInTheForm) {
    // Many of these keep the full 19 characters, so a length check alone would let them through;
    // separators, digits and ranges have to be checked too.
    const char* rejected[] = {
        "",
        "03/07/2024 09:05:0",    // too short
        "03/07/2024 09:05:01 ",  // trailing space
        " 03/07/2024 09:05:01",  // leading space
        "03-07-2024 09:05:01",   // wrong date separators
        "03/07/2024 09.05.01",   // wrong time separators
        "03/07/2024T09:05:01",   // no space between date and time
        "03/07/2024 9:05:01 ",   // one-digit hour, padded to length
        "3/07/2024 09:05:01",    // one-digit month
        "03/07/24 09:05:01",     // two-digit year
        "ab/07/2024 09:05:01",   // letters
        "03/07/2024 09:05:0a",
        "+3/07/2024 09:05:01",  // sign instead of a digit
        "03/07/2024 24:00:00",  // hour out of range
        "03/07/2024 23:60:00",  // minute out of range
        "03/07/2024 23:59:60",  // leap seconds are not written
        "00/07/2024 09:05:01",  // month 0
        "13/07/2024 09:05:01",  // month 13
        "03/00/2024 09:05:01",  // day 0
        "02/30/2024 09:05:01",  // 30 February
        "02/29/2023 09:05:01",  // 29 February in a common year
        "02/29/1900 09:05:01",  // century years are common unless divisible by 400
        "04/31/2024 09:05:01",  // 31 April
        "03/07/0000 09:05:01",  // no year 0
        "2024-03-07 09:05:01",  // another order
    };
    for (const char* text : rejected) {
        // The quotes make a leading or trailing space visible in the failure message.
        EXPECT_FALSE(ParseStamp(text).has_value()) << '"' << text << '"';
    }
    // Embedded NUL of the right length.
    EXPECT_FALSE(ParseStamp(std::string_view("03/07/2024\0"
                                             "09:05:01",
                                             19))
                     .has_value());
}

// The counterpart of 1900 in the rejected list: 2000 and 2400 divide by 400, so their February has
// 29 days.
TEST(DateStamp, LeapDayOfA400thYearIsValid) {
    EXPECT_TRUE(ParseStamp("02/29/2000 00:00:00").has_value());
    EXPECT_TRUE(ParseStamp("02/29/2400 00:00:00").has_value());
}

// Hours may be negative or fractional; Expected is in whole seconds, as DateTime has nothing
// finer.
struct AddCase {
    DateTime From;
    double Hours;
    DateTime Expected;
};

TEST(CalendarArithmetic, AddHoursCrossesDayMonthYearAndLeapBoundaries) {
    // Fractions round down, not toward zero. A quarter second after 10:00:00 is still 10:00:00,
    // while a quarter second before it is 09:59:59.75 and gives 09:59:59.
    const AddCase cases[] = {
        {At(2024, 3, 7, 10, 0, 0), 0, At(2024, 3, 7, 10, 0, 0)},
        {At(2024, 3, 7, 23, 30, 0), 1, At(2024, 3, 8, 0, 30, 0)},
        {At(2024, 1, 31, 12, 0, 0), 24, At(2024, 2, 1, 12, 0, 0)},
        {At(2024, 2, 28, 12, 0, 0), 24, At(2024, 2, 29, 12, 0, 0)},  // leap year
        {At(2023, 2, 28, 12, 0, 0), 24, At(2023, 3, 1, 12, 0, 0)},   // common year
        {At(1900, 2, 28, 0, 0, 0), 24, At(1900, 3, 1, 0, 0, 0)},     // century, common
        {At(2000, 2, 28, 0, 0, 0), 24, At(2000, 2, 29, 0, 0, 0)},    // 400th year, leap
        {At(2024, 12, 31, 18, 0, 0), 6, At(2025, 1, 1, 0, 0, 0)},
        {At(2025, 1, 1, 3, 0, 0), -6, At(2024, 12, 31, 21, 0, 0)},
        {At(2024, 3, 1, 0, 0, 0), -24, At(2024, 2, 29, 0, 0, 0)},
        {At(2024, 1, 1, 0, 0, 0), 366 * 24, At(2025, 1, 1, 0, 0, 0)},
        {At(2023, 1, 1, 0, 0, 0), 365 * 24, At(2024, 1, 1, 0, 0, 0)},
        {At(2024, 6, 1, 10, 0, 0), 1.5, At(2024, 6, 1, 11, 30, 0)},
        {At(2024, 6, 1, 10, 0, 0), 0.25 / 3600, At(2024, 6, 1, 10, 0, 0)},    // fraction dropped
        {At(2024, 6, 1, 10, 0, 0), -0.25 / 3600, At(2024, 6, 1, 9, 59, 59)},  // toward the past
        {At(1969, 12, 31, 23, 0, 0), 2, At(1970, 1, 1, 1, 0, 0)},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(FormatStamp(c.From) + " + " + std::to_string(c.Hours) + " h");
        EXPECT_EQ(AddHours(c.From, c.Hours), c.Expected);
        // On a wrong result this also reports how far off it is, in seconds.
        EXPECT_EQ(SecondsBetween(c.From, AddHours(c.From, c.Hours)), SecondsBetween(c.From, c.Expected));
    }
}

TEST(CalendarArithmetic, DayCountMatchesTheCalendarOverFourCenturies) {
    // Walking day by day from 1600 to 2400 must visit every valid date once, in order.
    DateTime day = At(1600, 1, 1, 12, 0, 0);
    int visited = 0;
    while (day.Year < 2400) {
        const DateTime next = AddHours(day, 24);
        ASSERT_TRUE(IsValid(next)) << FormatStamp(next);
        // Also what guarantees the loop ends: a day that failed to advance would keep the year
        // below 2400 forever.
        ASSERT_LT(day, next);
        const bool sameMonth = next.Month == day.Month && next.Day == day.Day + 1;
        // The old day must be the last of its month: 02/28/2023 to 03/01/2023 passes, but the same
        // step in 2024 would skip the 29th and fail.
        const bool newMonth = next.Day == 1 && day.Day == DaysInMonth(day.Year, day.Month);
        ASSERT_TRUE(sameMonth || newMonth) << FormatStamp(day) << " -> " << FormatStamp(next);
        day = next;
        ++visited;
    }
    // Of the 200 years divisible by 4, six are common centuries: 1700, 1800, 1900, 2100, 2200 and
    // 2300.
    EXPECT_EQ(visited, 800 * 365 + 194);  // 194 leap days from 1600 to 2399
}

TEST(CalendarArithmetic, SecondsBetweenIsSignedAndOrderAgrees) {
    const DateTime a = At(2024, 2, 28, 23, 59, 30);
    const DateTime b = At(2024, 2, 29, 0, 0, 15);
    // 30 seconds to midnight and 15 after it, across the start of a leap day.
    EXPECT_EQ(SecondsBetween(a, b), 45.0);
    EXPECT_EQ(SecondsBetween(b, a), -45.0);
    EXPECT_LT(a, b);
    EXPECT_FALSE(b < a);
    EXPECT_NE(a, b);
    // The earlier month decides, although its day and time of day are both larger.
    EXPECT_LT(At(2024, 1, 31, 23, 59, 59), At(2024, 2, 1));
}

// A shift that is no number leaves the moment as it was. For huge shifts only a valid date is
// promised, not which one.
TEST(CalendarArithmetic, AbsurdShiftsStayFinite) {
    const DateTime start = At(2024, 1, 1);
    EXPECT_EQ(AddHours(start, std::nan("")), start);
    EXPECT_TRUE(IsValid(AddHours(start, 1e300)));
    EXPECT_TRUE(IsValid(AddSeconds(start, -1e300)));
}

TEST(ClockService, SetClockMovesOnlyWhenTold) {
    Clock clock;
    clock.Set(At(2024, 12, 31, 23, 59, 58));
    EXPECT_TRUE(clock.IsSet());
    EXPECT_EQ(clock.Now(), At(2024, 12, 31, 23, 59, 58));

    // Frames of 1/60 s add up exactly: 120 frames are two seconds.
    for (int frame = 0; frame < 119; ++frame) clock.Advance(1.0 / 60.0);
    // 119 frames are about 1.98 s, so the clock stands just short of midnight and still shows
    // second 59; the next frame turns the year.
    EXPECT_EQ(clock.Now(), At(2024, 12, 31, 23, 59, 59));
    clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), At(2025, 1, 1, 0, 0, 0));

    clock.AddHours(24);
    EXPECT_EQ(clock.Now(), At(2025, 1, 2, 0, 0, 0));
    clock.AddHours(-48);
    EXPECT_EQ(clock.Now(), At(2024, 12, 31, 0, 0, 0));

    // Setting again replaces everything: the net shift of -24 hours from above does not carry
    // over.
    clock.Set(At(2030, 6, 1));
    EXPECT_EQ(clock.Now(), At(2030, 6, 1));
}

TEST(ClockService, SystemClockFollowsLocalTimeAndShifts) {
    Clock clock;
    EXPECT_FALSE(clock.IsSet());
    const DateTime before = clock.Now();
    EXPECT_TRUE(IsValid(before));
    clock.Advance(3600);  // real time moves by itself
    // The minute leaves room for a slow run, yet is far below the 3600 s that would show if
    // Advance had counted.
    EXPECT_LT(SecondsBetween(before, clock.Now()), 60.0);

    clock.AddHours(48);
    const double shifted = SecondsBetween(before, clock.Now());
    // A lower bound is sound because the first reading was taken before the shift; time passed
    // since can only add to it.
    EXPECT_GE(shifted, 48 * 3600.0);
    EXPECT_LT(shifted, 48 * 3600.0 + 60.0);

    clock.UseSystemTime();
    // Back under a minute from the first reading, so the 48-hour shift is gone.
    EXPECT_LT(SecondsBetween(before, clock.Now()), 60.0);
}

}  // namespace
}  // namespace eng
