#pragma once
// For the tests of the test helpers themselves: runs a step with its failures caught instead of
// reported, so that a test can check that a helper fails (and how) without failing itself.
//
//     const Caught caught = CatchFailures([&] { Controller<Activations>(); });
//     EXPECT_TRUE(caught.Stopped);
//     ASSERT_EQ(caught.Failures.size(), 1u);

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Found.h"

namespace swapline::testing {

struct Caught {
    struct Failure {
        bool Fatal;
        std::string File;
        int Line;
        std::string Message;
    };
    std::vector<Failure> Failures;
    bool Stopped = false;  // the step threw NotFound
};

template <class Step>
Caught CatchFailures(Step&& step) {
    Caught caught;
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        try {
            step();
        } catch (const NotFound&) {
            caught.Stopped = true;
        }
    }
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& result = results.GetTestPartResult(i);
        caught.Failures.push_back({result.fatally_failed(), result.file_name() ? result.file_name() : "",
                                   result.line_number(), result.message()});
    }
    return caught;
}

}  // namespace swapline::testing
