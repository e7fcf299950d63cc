// When a `press` takes effect, as a script's dump after it shows: the click acts as the press's
// second frame begins, before that frame's fixed steps, so the dump right after the press shows
// what it did, and what it laid on the track has been carried by that frame's steps.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "run/CameraController.h"
#include "save/Keys.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/CameraController2.h"

namespace swapline::testing {
namespace {

class PressDumpTest : public Level2Fixture {
protected:
    // The fixed steps of the frames to come: the next one's, then the one after it.
    std::array<int, 2> StepsAhead() const {
        const eng::TimeState& time = App().Timing();
        double due = time.FixedAccumulator;
        std::array<int, 2> steps{};
        for (int& n : steps) {
            due += 1.0 / 60 * time.Scale;
            for (; due + 1e-9 >= eng::Time::FixedStep; due -= eng::Time::FixedStep) ++n;
        }
        return steps;
    }
};

// An attack's zone of level 3 is four blocks 6 apart from 12 beyond the player's pair, with a used
// sign at 32.4. Pressed with the lift's frame taking one fixed step, and then two, the dump after the
// press finds every block and the sign carried toward the pairs by exactly those steps of the track.
TEST_F(PressDumpTest, ADumpRightAfterAPressShowsItsZoneCarriedByTheLiftsFrame) {
    struct Case {
        const char* Panel;
        const char* Attack;
        const char* Blocks;  // the dump's list of its blocks' z
        const char* Fill;    // its cool-down bar
        int Steps;           // in the frame of the lift
    };
    const Case cases[] = {
        {"FightBtn", "StonesBtn", "StoneBlocksZ", "BumpFill", 1},
        {"ColorBtn", "ColorChangerBtn", "ColorChangerBlocksZ", "ColorChangerFill", 2},
    };
    Store().SetInt(keys::BumpNum, 3);
    Store().SetInt(keys::ColorInverterNum, 3);
    StartRunning();
    const eng::Object& track = Named("EnvironmentParent");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Attack);
        ASSERT_TRUE(Press(c.Panel));
        ASSERT_TRUE(Run(1));  // the panel slides in
        // The press's second frame, the lift's, takes the case's steps.
        for (int frame = 0; frame < 8 && StepsAhead()[1] != c.Steps; ++frame) ASSERT_TRUE(Frames(1));
        ASSERT_EQ(StepsAhead()[1], c.Steps);
        ASSERT_TRUE(Driver().BeginPress(c.Attack));
        const qa::Json down = Dump()["state"]["PowerUpController"];
        EXPECT_TRUE(down[c.Blocks].empty()) << "a click waits for the lift";
        EXPECT_EQ(down[c.Fill], 1);

        const float trackBefore = track.Position().z;
        ASSERT_TRUE(Driver().EndTap());
        const float travel = trackBefore - track.Position().z;
        EXPECT_NEAR(travel, -TrackStepOf(CameraController2::speed) * static_cast<float>(c.Steps), 1e-5f);

        const qa::Json placed = Dump()["state"]["PowerUpController"];
        EXPECT_EQ(placed[c.Fill], 0) << "the press has acted";
        const std::vector<float> blocks(placed[c.Blocks].begin(), placed[c.Blocks].end());
        ASSERT_EQ(blocks.size(), 4u);
        const float from = placed["PlayerPosZ"];
        for (size_t k = 0; k < blocks.size(); ++k)
            EXPECT_NEAR(blocks[k], from + 12 + 6 * static_cast<float>(k) - travel, 1e-4f) << k;
        const qa::Json& signs = placed["UsedSignsZ"];
        ASSERT_FALSE(signs.empty());
        EXPECT_NEAR(float(signs.back()), from + 32.4f - travel, 1e-4f);
    }
}

}  // namespace
}  // namespace swapline::testing
