#pragma once
// Floating point from_chars and to_chars for the plain (general) format, as C++17 defines them, for
// a C++ library that has only the integer ones (see the charconv beside this file). from_chars
// reads the longest number at the start (an optional minus, digits with an optional point, an
// optional exponent; or inf, infinity, nan, in any case) and leaves the value alone on an error;
// to_chars writes the shortest digits that read back as the same value.
// tests/web/FloatCharsTest.cpp holds them to the standard library's on a desktop build.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace eng::web::float_chars {

using std::errc;
using std::from_chars_result;
using std::to_chars_result;

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool StartsWithWord(const char* first, const char* last, const char* word) {
    size_t n = std::strlen(word);
    if (static_cast<size_t>(last - first) < n) return false;
    for (size_t i = 0; i < n; ++i)
        if ((first[i] | 0x20) != word[i]) return false;
    return true;
}

// The length of the number at first, or 0 when none starts there.
inline size_t NumberLength(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    for (const char* word : {"infinity", "inf", "nan"})
        if (StartsWithWord(p, last, word)) return static_cast<size_t>(p - first) + std::strlen(word);
    const char* digits = p;
    while (p < last && IsDigit(*p)) ++p;
    bool any = p > digits;
    if (p < last && *p == '.') {
        const char* fraction = ++p;
        while (p < last && IsDigit(*p)) ++p;
        any = any || p > fraction;
        if (!any) return 0;
    }
    if (!any) return 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent < last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponentDigits = exponent;
        while (exponent < last && IsDigit(*exponent)) ++exponent;
        if (exponent > exponentDigits) p = exponent;
    }
    return static_cast<size_t>(p - first);
}

template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
    size_t length = NumberLength(first, last);
    if (length == 0) return {first, errc::invalid_argument};
    char buffer[512];
    if (length >= sizeof buffer) return {first, errc::result_out_of_range};
    std::memcpy(buffer, first, length);
    buffer[length] = '\0';
    errno = 0;
    double parsed = std::strtod(buffer, nullptr);
    bool tooLarge = errno == ERANGE && std::isinf(parsed);
    if (!tooLarge && sizeof(T) == sizeof(float) && std::isfinite(parsed) &&
        std::isinf(static_cast<float>(parsed)))
        tooLarge = true;
    // Too small to be anything but zero, though the text is not zero: out of range too.
    const bool tooSmall = (errno == ERANGE && parsed == 0) ||
                          (sizeof(T) == sizeof(float) && parsed != 0 && static_cast<float>(parsed) == 0);
    if (tooLarge || tooSmall) return {first + length, errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {first + length, errc()};
}

template <class T>
to_chars_result ToChars(char* first, char* last, T value, int mostDigits) {
    char buffer[64];
    int written = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        written = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::isnan(value) || std::isinf(value) || static_cast<T>(std::strtod(buffer, nullptr)) == value)
            break;
    }
    if (written < 0 || written > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buffer, static_cast<size_t>(written));
    return {first + written, errc()};
}

}  // namespace eng::web::float_chars
