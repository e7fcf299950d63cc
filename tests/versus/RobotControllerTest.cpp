// The lane markers' fit table: when a pair in a colour order swaps for a marker's wanted order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "versus/RobotController.h"

namespace swapline {
namespace {

struct Fit {
    const char* Present;
    const char* Wanted;
    bool Swaps;
};

void PrintTo(const Fit& c, std::ostream* os) { *os << c.Present << " wanting " << c.Wanted; }

class RobotControllerFitTest : public ::testing::TestWithParam<Fit> {};

TEST_P(RobotControllerFitTest, APairSwapsOnlyForTheOrdersItDoesNotFit) {
    const Fit fit = GetParam();
    EXPECT_EQ(RobotController::NeedsChange(fit.Present, fit.Wanted), fit.Swaps)
        << "pair \"" << fit.Present << "\", marker \"" << fit.Wanted << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, RobotControllerFitTest,
                         ::testing::Values(
                             // A pair in "R B" swaps for these three and no other.
                             Fit{"R B", "B R", true}, Fit{"R B", "B N", true}, Fit{"R B", "N R", true},
                             Fit{"R B", "R B", false}, Fit{"R B", "R N", false}, Fit{"R B", "N B", false},
                             // A pair in "B R" mirrors it.
                             Fit{"B R", "R B", true}, Fit{"B R", "R N", true}, Fit{"B R", "N B", true},
                             Fit{"B R", "B R", false}, Fit{"B R", "B N", false}, Fit{"B R", "N R", false},
                             // Either colour in both slots fits anything; orders no swap can reach, and texts
                             // that are not two words, leave the pair.
                             Fit{"R B", "N N", false}, Fit{"B R", "N N", false}, Fit{"R B", "R R", false},
                             Fit{"B R", "B B", false}, Fit{"R B", "", false}, Fit{"R B", "BR", false},
                             Fit{"R R", "B R", false}, Fit{"", "B R", false}));

TEST(RobotControllerTest, SwappedColoursExchangesRedAndBlueInBothWordsOnly) {
    EXPECT_EQ(RobotController::SwappedColours("R B"), "B R");
    EXPECT_EQ(RobotController::SwappedColours("R N"), "B N");
    EXPECT_EQ(RobotController::SwappedColours("N B"), "N R");
    EXPECT_EQ(RobotController::SwappedColours("N N"), "N N");
    EXPECT_EQ(RobotController::SwappedColours("B R extra"), "R B");
}

}  // namespace
}  // namespace swapline
