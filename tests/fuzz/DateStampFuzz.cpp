// The date stamp: what parses is a real moment that formats back to the same text, and moving a
// moment by any number of seconds lands on a real moment that far away.

#include <cstring>
#include <string>

#include "platform/Clock.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

template <class T>
T Take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

}  // namespace

int DateStamp(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    if (const std::optional<eng::DateTime> parsed = eng::ParseStamp(text)) {
        Check(eng::IsValid(*parsed) && parsed->Year >= 1 && parsed->Year <= 9999,
              "a stamp parsed to no moment");
        Check(eng::FormatStamp(*parsed) == text, "a stamp does not format back to itself");
    }

    // The same bytes as a moment and a shift.
    eng::DateTime moment;
    moment.Year = 1 + Take<uint16_t>(data, size) % 9999;
    moment.Month = 1 + Take<uint8_t>(data, size) % 12;
    moment.Day = 1 + Take<uint8_t>(data, size) % eng::DaysInMonth(moment.Year, moment.Month);
    moment.Hour = Take<uint8_t>(data, size) % 24;
    moment.Minute = Take<uint8_t>(data, size) % 60;
    moment.Second = Take<uint8_t>(data, size) % 60;
    const std::string stamp = eng::FormatStamp(moment);
    const std::optional<eng::DateTime> back = eng::ParseStamp(stamp);
    Check(back && *back == moment, "a moment does not parse back from its stamp: " + stamp);

    // Whole seconds up to about 3,000 years either way, and a fraction the shift drops.
    const auto shift = static_cast<double>(Take<int64_t>(data, size) % 100'000'000'000LL);
    const double fraction = Take<uint8_t>(data, size) / 256.0;
    const eng::DateTime moved = eng::AddSeconds(moment, shift + fraction);
    Check(eng::IsValid(moved), "a shift lands on no moment");
    Check(eng::SecondsBetween(moment, moved) == shift, "a shift lands the wrong distance away");
    Check(eng::AddSeconds(moved, -shift) == moment, "a shift and its reverse do not meet");
    const auto hours = static_cast<double>(Take<int32_t>(data, size) % 10'000'000);
    Check(eng::AddHours(moment, hours) == eng::AddSeconds(moment, hours * 3600),
          "hours are not 3600 seconds");
    if (moved.Year >= 1 && moved.Year <= 9999) {
        const std::optional<eng::DateTime> movedBack = eng::ParseStamp(eng::FormatStamp(moved));
        Check(movedBack && *movedBack == moved, "a moved moment does not parse back from its stamp");
    }
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(DateStamp)
#endif
