#pragma once
// An X server of the tests' own (Xvfb), started once per test process on a display number that it
// picks itself (-displayfd, so parallel test processes never collide), with Mesa's software GL.
// Tests that need a window call Require() and skip only when Xvfb is not installed.

#include <string>

namespace swapline::testing {

class VirtualDisplay {
public:
    // DISPLAY of the running server, starting it on first use; empty when Xvfb cannot run, with the reason.
    static const std::string& Require(std::string& why);
};

}  // namespace swapline::testing

// In a TEST body: GTEST_SKIP() when Xvfb is absent, a failure when it is there but does not start.
#define SWAPLINE_REQUIRE_DISPLAY()                                              \
    do {                                                                        \
        std::string displayWhy;                                                 \
        if (::swapline::testing::VirtualDisplay::Require(displayWhy).empty()) { \
            if (displayWhy.rfind("absent", 0) == 0) GTEST_SKIP() << displayWhy; \
            FAIL() << displayWhy;                                               \
        }                                                                       \
    } while (false)
