/*
 * Turns calendar moments into a count of seconds since 1970-01-01 and back, so that shifts and
 * differences are plain integer arithmetic. DaysFromCivil and CivilFromDays are the inverse pair
 * underneath, and ToEpochSeconds and FromEpochSeconds add the time of day. Clock::Now either
 * converts its stored count or shifts the system's local time by an offset, depending on isSet.
 * The stamp functions work on the fields directly and use IsValid to refuse dates that don't
 * exist.
 */
#include "platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

constexpr int64_t SecondsPerDay = 86400;
// About 31,000 years either way: far beyond any stamp, and safe to convert to integers.
constexpr double MaxShiftSeconds = 1e12;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March here, so a leap day falls at the end of its year and shifts no
    // later month. January 1970 counts as month 10 of 1969.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are lowered first: year -1 gives era -1
    // and yearOfEra 399, never a negative remainder.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Gives the days before each month from March: 0 for March, 31 for April, 306 for January.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t Year, Month, Day;
};

CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, plain
    // division would give year 400; the corrections leave 145999, hence 399.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    return {era * 400 + yearOfEra + (month <= 2 ? 1 : 0), month, day};
}

int64_t ToEpochSeconds(const DateTime& moment) {
    return DaysFromCivil(moment.Year, moment.Month, moment.Day) * SecondsPerDay + moment.Hour * 3600LL +
           moment.Minute * 60LL + moment.Second;
}

DateTime FromEpochSeconds(int64_t seconds) {
    int64_t days = seconds / SecondsPerDay;
    int64_t secondOfDay = seconds % SecondsPerDay;
    // One second before the epoch is day 0, second -1 after the division; this makes it day -1,
    // second 86399, which is 1969-12-31 23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += SecondsPerDay;
        --days;
    }
    const CivilDate date = CivilFromDays(days);
    return {static_cast<int>(date.Year),
            static_cast<int>(date.Month),
            static_cast<int>(date.Day),
            static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60),
            static_cast<int>(secondOfDay % 60)};
}

// NaN moves nothing; huge shifts stop at the bound instead of overflowing.
double SaneShift(double seconds) {
    if (std::isnan(seconds)) return 0.0;
    if (seconds > MaxShiftSeconds) return MaxShiftSeconds;
    if (seconds < -MaxShiftSeconds) return -MaxShiftSeconds;
    return seconds;
}

DateTime SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    // A leap second may be reported as 60, which IsValid would reject, so it is held at 59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

// Reads `count` ASCII digits; false on anything else.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& value) {
    // The caller must ensure that at + count lies within the text; ParseStamp checks the length
    // first. The value is overwritten even on failure.
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool IsValid(const DateTime& moment) {
    // The year is not checked here; StampOf and ParseStamp set their own limits on it.
    return moment.Month >= 1 && moment.Month <= 12 && moment.Day >= 1 &&
           moment.Day <= DaysInMonth(moment.Year, moment.Month) && moment.Hour >= 0 && moment.Hour <= 23 &&
           moment.Minute >= 0 && moment.Minute <= 59 && moment.Second >= 0 && moment.Second <= 59;
}

DateTime AddSeconds(DateTime moment, double seconds) {
    const auto whole = static_cast<int64_t>(std::floor(SaneShift(seconds)));
    return FromEpochSeconds(ToEpochSeconds(moment) + whole);
}

// Bounded before multiplying and again in AddSeconds, so the product can't exceed the limit
// either.
DateTime AddHours(DateTime moment, double hours) { return AddSeconds(moment, SaneShift(hours) * 3600.0); }

double SecondsBetween(DateTime a, DateTime b) {
    return static_cast<double>(ToEpochSeconds(b) - ToEpochSeconds(a));
}

std::string FormatStamp(DateTime moment) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", moment.Month, moment.Day, moment.Year,
                  moment.Hour, moment.Minute, moment.Second);
    return text;
}

std::optional<std::string> StampOf(DateTime moment) {
    if (moment.Year < 1 || moment.Year > 9999 || !IsValid(moment)) return std::nullopt;
    return FormatStamp(moment);
}

std::optional<DateTime> ParseStamp(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    // 0123456789012345678
    if (text.size() != 19) return std::nullopt;
    if (text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    DateTime moment;
    if (!ReadDigits(text, 0, 2, moment.Month) || !ReadDigits(text, 3, 2, moment.Day) ||
        !ReadDigits(text, 6, 4, moment.Year) || !ReadDigits(text, 11, 2, moment.Hour) ||
        !ReadDigits(text, 14, 2, moment.Minute) || !ReadDigits(text, 17, 2, moment.Second)) {
        return std::nullopt;
    }
    if (moment.Year < 1 || !IsValid(moment)) return std::nullopt;
    return moment;
}

DateTime Clock::Now() const {
    if (isSet) return FromEpochSeconds(setSeconds);
    return AddSeconds(SystemLocalNow(), systemOffsetSeconds);
}

void Clock::Set(DateTime moment) {
    isSet = true;
    setSeconds = ToEpochSeconds(moment);
    // A fraction left from earlier frames would make the first second after Set too short.
    setFraction = 0.0;
}

void Clock::UseSystemTime() {
    isSet = false;
    systemOffsetSeconds = 0.0;
}

void Clock::Advance(double seconds) {
    if (!isSet) return;
    // Frames add small fractions; carrying them separately keeps a long run exact to the second.
    const double total = setFraction + SaneShift(seconds);
    // Floor also handles moving back: 0.25 - 0.5 gives -0.25, so one second is taken off and 0.75
    // carried.
    const double whole = std::floor(total);
    setSeconds += static_cast<int64_t>(whole);
    setFraction = total - whole;
}

void Clock::AddHours(double hours) {
    if (isSet) {
        Advance(SaneShift(hours) * 3600.0);
        return;
    }
    // The sum is bounded too, so repeated calls can't build up an offset beyond the limit.
    systemOffsetSeconds = SaneShift(systemOffsetSeconds + SaneShift(hours) * 3600.0);
}

}  // namespace eng
