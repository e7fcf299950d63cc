// Extra cubes in scene "Level 2": every further tenth point of a side lays one cube on that side's
// own track, at most one per right cube, catching up later on a score that jumped past several tens;
// a hit that leaves hearts starts the count again with the score.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

class ExtraCubes : public ScoringFixture {
protected:
    void StartWithLines() {
        StartRace();
        playerAdder = &Component<CubeAdderController>("CubeAdderController");
        botAdder = &Component<CubeAdderController>("CubeAdderController3");
        GiveLine(*playerAdder);
        GiveLine(*botAdder);
    }
    // A line ahead on the adder's track, for it to lay by.
    void GiveLine(CubeAdderController& adder) {
        eng::Object& line = Cube("Red Line", {adder.XOffset, 0, 40});
        adder.LineToAddCube = &line;
        adder.ZOffset = CubeAdderController::SingleGroupOffset;
    }
    // The extra cubes laid so far on the track of the adder.
    int Laid(const CubeAdderController& adder) const {
        int laid = 0;
        for (const eng::Object* cube : adder.EnvironmentGP->Children())
            laid += cube->Name().starts_with("Extra") && cube->Position().x == adder.XOffset;
        return laid;
    }
    // A right cube on the slot whose side's ratio makes the score go from `from` to `to`.
    template <class Slot>
    void RightCube(Slot& slot, const char* side, int from, int to) {
        ASSERT_TRUE(SetField(std::string("SceneManager") + side + ".Score", std::to_string(from)));
        ASSERT_TRUE(SetField(
            std::string(side == std::string("2") ? "Activations2.ScoreRatio" : "Activations3.ScoreRatio2"),
            std::to_string(to - from)));
        slot.TrueCollision(Cube("Red Cube"));
        ASSERT_TRUE(Frames(1));  // the adder lays a cube that waited for its line
    }

    CubeAdderController* playerAdder = nullptr;
    CubeAdderController* botAdder = nullptr;
};

// The scores a side passes through, and the extra cubes counted after each right cube.
struct Climb {
    const char* Name;
    std::vector<int> Scores;  // first the score before the first cube
    std::vector<int> Counts;  // after each cube
};

void PrintTo(const Climb& c, std::ostream* os) { *os << c.Name; }

class ExtraCubeClimbs : public ExtraCubes, public ::testing::WithParamInterface<Climb> {};

TEST_P(ExtraCubeClimbs, CountOneCubePerFurtherTenAtMostOnePerRightCube) {
    const Climb& climb = GetParam();
    StartWithLines();
    for (size_t i = 1; i < climb.Scores.size(); ++i) {
        SCOPED_TRACE("score " + std::to_string(climb.Scores[i]));
        RightCube(*left2, "2", climb.Scores[i - 1], climb.Scores[i]);
        RightCube(*left3, "3", climb.Scores[i - 1], climb.Scores[i]);
        EXPECT_EQ(FieldInt("PlayerCollisions2.ExtraCubeCounter"), climb.Counts[i - 1]);
        EXPECT_EQ(FieldInt("PlayerCollisions3.ExtraCubeCounter"), climb.Counts[i - 1]);
        // Each side's own adder, on its own track, and nothing on the other's.
        EXPECT_EQ(Laid(*playerAdder), climb.Counts[i - 1]);
        EXPECT_EQ(Laid(*botAdder), climb.Counts[i - 1]);
        GiveLine(*playerAdder);
        GiveLine(*botAdder);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, ExtraCubeClimbs,
    ::testing::Values(Climb{"TenTwentyThirty", {8, 9, 10, 11, 19, 20, 29, 30}, {0, 1, 1, 1, 2, 2, 3}},
                      Climb{"EighteenToTwentyTwoAddsOne", {9, 10, 18, 22, 23, 29, 30}, {1, 1, 2, 2, 2, 3}},
                      Climb{"AJumpIsCaughtUpOnLaterCubes", {0, 25, 26, 27, 28}, {1, 2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExtraCubes, TheScorePopsOnlyWithAnExtraCube) {
    StartWithLines();
    eng::Animator& pop = *Named("ScoreText").Get<eng::Animator>();
    RightCube(*left2, "2", 5, 6);
    EXPECT_NE(pop.CurrentState(), "Increase Animation");
    RightCube(*left2, "2", 9, 10);
    EXPECT_EQ(pop.CurrentState(), "Increase Animation");
    EXPECT_TRUE(Played("Coin"));
}

TEST_F(ExtraCubes, AHitThatLeavesHeartsCountsAgainFromTheNewScore) {
    StartWithLines();
    RightCube(*right3, "3", 19, 20);
    ASSERT_EQ(FieldInt("PlayerCollisions3.ExtraCubeCounter"), 1);
    right3->FalseCollision(false);
    EXPECT_EQ(FieldInt("SceneManager3.Score"), 0);
    EXPECT_EQ(FieldInt("PlayerCollisions3.ExtraCubeCounter"), 0);
    EXPECT_EQ(FieldInt("PlayerCollisions2.ExtraCubeCounter"), 0) << "the player's count is its own";
    GiveLine(*botAdder);
    RightCube(*right3, "3", 9, 10);
    EXPECT_EQ(FieldInt("PlayerCollisions3.ExtraCubeCounter"), 1);
    EXPECT_EQ(Laid(*botAdder), 2);
}

}  // namespace
}  // namespace swapline::testing
