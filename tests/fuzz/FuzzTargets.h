#pragma once
// The entry of each fuzz harness of this folder, one harness a file. Each is built twice:
// - by `make fuzz` with clang and libFuzzer, as a program of its own (fuzz_<Name>), whose
//   LLVMFuzzerTestOneInput is the entry (SWAPLINE_FUZZ_MAIN names it);
// - into the test suite, which replays through the same entry the harness's seed corpus and every
//   input that ever failed (tests/fuzz/<Name>/corpus and regressions).
// An entry returns 0, or reports what broke on stderr and aborts, which both builds take as a failure.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace swapline::fuzz {

int QaScript(const uint8_t* data, size_t size);
int GroupPatternsFile(const uint8_t* data, size_t size);
int DateStamp(const uint8_t* data, size_t size);
int SettingsFile(const uint8_t* data, size_t size);
int StoreFile(const uint8_t* data, size_t size);
int CommandLine(const uint8_t* data, size_t size);
int GiftCodeEntry(const uint8_t* data, size_t size);
int QaExpect(const uint8_t* data, size_t size);

// A property of the code under test does not hold for this input.
[[noreturn]] void Broken(std::string_view what);
inline void Check(bool holds, std::string_view what) {
    if (!holds) Broken(what);
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace swapline::fuzz

// A libFuzzer build (SWAPLINE_FUZZ_MAIN, one harness file a program) turns the harness's entry into
// the program's.
#define SWAPLINE_FUZZ_ENTRY(Entry)                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {             \
        return swapline::fuzz::Entry(data, size);                                         \
    }                                                                                     \
    [[noreturn]] void swapline::fuzz::Broken(std::string_view what) {                     \
        std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data()); \
        std::abort();                                                                     \
    }
