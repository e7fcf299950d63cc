// The browser version's floating point from_chars and to_chars (its C++ library has none), against
// the desktop's standard library: what they read, where they stop, their errors, and that what they
// write reads back as the same value in the shortest digits.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/web/shim/FloatChars.h"

namespace swapline {
namespace {

namespace fc = eng::web::float_chars;

// Gives both readers the same character range, which needs no terminating zero; T selects the
// precision.
template <class T>
void ExpectSameRead(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    // On text with no number, such as "abc", the standard leaves the value alone, so both must
    // still hold 42 afterwards; a reader that stored 0 would fail.
    T expected = 42, actual = 42;
    auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    auto got = fc::FromChars(text.data(), text.data() + text.size(), actual);
    EXPECT_EQ(got.ec, want.ec);
    // "12abc" must stop at 2, and "1e+" at 1, since an exponent without digits is no part of the
    // number.
    EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data());
    // NaN never equals itself, so EXPECT_EQ would fail even on a correct read.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual));
    else
        EXPECT_EQ(actual, expected);
}

TEST(FloatCharsTest, ReadsAsTheStandardLibraryDoes) {
    for (std::string_view text : {"0",
                                  "-0",
                                  "1",
                                  "12.5",
                                  "-3.25",
                                  ".5",
                                  "5.",
                                  "1e3",
                                  "1E-3",
                                  "2.5e+2",
                                  "1e",
                                  "1e+",
                                  "7.x",
                                  "12abc",
                                  "0.1",
                                  "0.30000000000000004",
                                  "123456789012345678901234567890",
                                  "1e-320",
                                  "inf",
                                  "-Infinity",
                                  "INF",
                                  "nan",
                                  "infinit",
                                  "",
                                  "-",
                                  ".",
                                  "+1",
                                  " 1",
                                  "abc",
                                  "0x10",
                                  "1e400",
                                  "-1e400",
                                  "3.4e39"}) {
        ExpectSameRead<double>(text);
        // The range differs by type: "3.4e39" fits a double but exceeds the largest float, about
        // 3.4e38.
        ExpectSameRead<float>(text);
    }
}

TEST(FloatCharsTest, WritesTheShortestDigitsThatReadBackTheSameValue) {
    for (double value : {0.0, 1.0, -2.5, 0.1, 1.0 / 3, 123456.789, 1e-7, 6.02214076e23,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        SCOPED_TRACE(value);
        char want[64], got[64];
        auto w = std::to_chars(want, want + sizeof want, value);
        // 17 significant digits are enough to tell any two doubles apart, as 9 are for floats
        // below.
        auto g = fc::ToChars(got, got + sizeof got, value, 17);
        // Stops the test on failure, because g.ptr is used as the end of the text from here on.
        ASSERT_EQ(g.ec, std::errc());
        double back = 0;
        fc::FromChars(got, g.ptr, back);
        EXPECT_EQ(back, value);
        // The standard's shortest form, fixed or scientific, has as many digits as ours.
        auto digits = [](const char* first, const char* last) {
            std::string_view text(first, static_cast<size_t>(last - first));
            // Drops the exponent so that its digits are not counted; without one, find_first_of
            // gives npos and the whole text stays.
            text = text.substr(0, text.find_first_of("eE"));
            size_t count = 0;
            bool leading = true;
            for (char c : text) {
                if (c < '0' || c > '9') continue;
                // Zeros before the first other digit only place the point: "0.1" counts 1, "-2.5"
                // counts 2.
                if (leading && c == '0') continue;
                leading = false;
                ++count;
            }
            return count;
        };
        // A zero's digits are all leading, so the standard's "0" counts 0; the bound is then
        // raised to 1.
        EXPECT_LE(digits(got, g.ptr), digits(want, w.ptr) + (digits(want, w.ptr) == 0 ? 1 : 0));
    }
    for (float value : {0.1f, 1.0f / 3, 16777216.0f, 3.4e38f, 1e-45f}) {
        SCOPED_TRACE(value);
        char got[64];
        auto g = fc::ToChars(got, got + sizeof got, value, 9);
        ASSERT_EQ(g.ec, std::errc());
        float back = 0;
        fc::FromChars(got, g.ptr, back);
        EXPECT_EQ(back, value);
    }
    char shortText[8];
    // Widened to double, 0.1f is about 0.10000000149, so "0.1" comes out only if shortness is
    // judged in float.
    EXPECT_EQ(std::string_view(shortText, fc::ToChars(shortText, shortText + 8, 0.1f, 9).ptr), "0.1");
    // "123.25" needs six characters and is offered two.
    EXPECT_EQ(fc::ToChars(shortText, shortText + 2, 123.25, 17).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace swapline
