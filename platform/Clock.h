#pragma once
// The clock service: the present local civil time, and the date stamp "MM/dd/yyyy HH:mm:ss" that the
// game writes and reads back.
//
// Guarantees:
// - Calendar arithmetic is proleptic Gregorian on civil (time-zone free) fields, computed from a day
//   count, never through mktime: the same inputs give the same result on every machine.
// - ParseStamp accepts exactly the text FormatStamp writes for a valid moment, and nothing else.
// - A set clock moves only when told (Set, Advance, AddHours), so tests and the headless runner repeat.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A local civil moment, to the second. Fields compare in declaration order, which is time order for
// valid values.
struct DateTime {
    int Year = 1970;
    int Month = 1;  // 1..12
    int Day = 1;    // 1..days of the month
    int Hour = 0;   // 0..23
    int Minute = 0;
    int Second = 0;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
bool IsValid(const DateTime& moment);

// Whole seconds are kept; a fractional part is dropped toward the past (12:00:00 - 0.5 s is 11:59:59).
DateTime AddSeconds(DateTime moment, double seconds);
DateTime AddHours(DateTime moment, double hours);
// Seconds from a to b: positive when b is later.
double SecondsBetween(DateTime a, DateTime b);

// "MM/dd/yyyy HH:mm:ss", 24-hour clock, zero-padded. A moment outside the years 0001..9999 comes out
// with more or fewer year digits, a text ParseStamp refuses: for the eye only (the QA dump's clock).
std::string FormatStamp(DateTime moment);
// The stamp of a moment that has one (a valid moment of the years 0001..9999), which ParseStamp reads
// back; none for any other moment (a clock moved past the year 9999 or before the year 1). What is
// kept to be read again is written through this.
std::optional<std::string> StampOf(DateTime moment);
// Strict inverse of FormatStamp: exactly 19 characters, these separators, two-digit fields (four for
// the year, 0001..9999) and a moment that exists in the calendar. Anything else is nullopt.
std::optional<DateTime> ParseStamp(std::string_view text);

class Clock {
public:
    // Starts on the system's local time.
    Clock() = default;

    DateTime Now() const;

    // Fixes the clock at a moment; from then on it moves only by Advance and AddHours.
    void Set(DateTime moment);
    // Back to the system's local time, without offset.
    void UseSystemTime();
    bool IsSet() const { return isSet; }

    // Time passing on a set clock (the headless runner calls it every frame). A system clock moves
    // by itself, so this does nothing there.
    void Advance(double seconds);
    // Moves the clock: a set clock by that much; a system clock keeps running, shifted by it.
    void AddHours(double hours);

private:
    bool isSet = false;
    // Set clock: seconds since the civil epoch, whole part and the fraction in [0, 1) that frames add.
    int64_t setSeconds = 0;
    double setFraction = 0.0;
    // System clock: shift from AddHours, in seconds.
    double systemOffsetSeconds = 0.0;
};

}  // namespace eng
