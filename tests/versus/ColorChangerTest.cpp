// The colour changer's and the bomb area's blocks in scene "Level 2", each laid by its power-up over
// objects built here beside the track, away from the groups: what turns, what its lane markers then
// want, what a block leaves alone, and what a bomb takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/MagneticField.h"
#include "tests/versus/PowerUpFixture.h"
#include "versus/ColorChanger.h"
#include "versus/PowerUpController.h"
#include "versus/RobotController.h"

namespace swapline::testing {
namespace {

class ColorChangerTest : public PowerUpFixture {
protected:
    // The lane the colour changer's and the bomb's zones are laid on, far ahead of both tracks'
    // own groups (the blocks lie 12 to 18 beyond the player's pair at level 1).
    static constexpr float LaneX = 40;

    void SetUp() override {
        PowerUpFixture::SetUp();
        StartStill();
        group_ = &App().GetWorld().Create("Test group", &Named("EnvironmentParent"));
        group_->SetTag("LineGPs");
    }

    eng::Object& Cube(bool red, float zBeyondPair, const char* stete = nullptr) {
        eng::Object& cube = App().GetWorld().Create(red ? "Red Cube" : "Blue Cube", group_);
        cube.SetTag(red ? "Red Cube" : "Blue Cube");
        cube.SetPosition({LaneX, 0.8f, PlayerZ() + zBeyondPair});
        cube.Add<eng::Collider>().Size = {0.8f, 0.8f, 0.8f};
        cube.Add<eng::Body>();
        cube.Add<MagneticField>();
        if (stete) Marker(cube, stete);
        return cube;
    }
    eng::Object& Line(bool red, float zBeyondPair, const char* stete = nullptr) {
        eng::Object& line = App().GetWorld().Create(red ? "Red Line" : "Blue Line", group_);
        line.SetTag(red ? "Red Line" : "Blue Line");
        line.SetPosition({LaneX, -0.27f, PlayerZ() + zBeyondPair});
        line.Add<eng::Collider>().Size = {2.6f, 2.2f, 0.45f};
        if (stete) Marker(line, stete);
        return line;
    }
    eng::Object& Marker(eng::Object& carrier, const char* stete) {
        eng::Object& marker = App().GetWorld().Create("ChangeController", &carrier);
        marker.SetTag(RobotController::Tag);
        marker.SetLocalPosition({-1.5f, 1.1f, -1.5f});
        marker.Add<eng::Collider>().Size = {6, 2.2f, 0.1f};
        marker.Add<RobotController>().Stete = stete;
        return marker;
    }
    // The live objects of the test group with that tag.
    std::vector<eng::Object*> InGroup(std::string_view tag) {
        std::vector<eng::Object*> found;
        for (eng::Object* child : group_->Children())
            if (child->CompareTag(tag) && !child->IsRemoving()) found.push_back(child);
        return found;
    }
    static std::string SteteOf(eng::Object& carrier) {
        eng::Object* marker = carrier.FindChild("ChangeController");
        return marker && marker->Get<RobotController>() ? marker->Get<RobotController>()->Stete : "(none)";
    }

    eng::Object* group_ = nullptr;
};

TEST_F(ColorChangerTest, CubesAndLinesTurnAndTheirMarkersWantTheSwappedColours) {
    MagneticField& oldMagnet = *Cube(true, 12, "R N").Get<MagneticField>();
    oldMagnet.FollowedGO = &Named("BotPair");
    oldMagnet.GPNum = 3;
    Cube(false, 18, "N R");
    Line(true, 13, "R B");
    Line(false, 17);
    ASSERT_TRUE(Frames(1));
    Controller().OnClick_ColorChangerBtn(LaneX);
    ASSERT_TRUE(Frames(3));

    const std::vector<eng::Object*> blue = InGroup("Blue Cube");
    const std::vector<eng::Object*> red = InGroup("Red Cube");
    ASSERT_EQ(blue.size(), 1u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(blue[0]->Position().z - PlayerZ(), 12, 1e-4f);
    EXPECT_NEAR(blue[0]->Position().x, LaneX, 1e-4f);
    EXPECT_EQ(SteteOf(*blue[0]), "B N");
    EXPECT_EQ(SteteOf(*red[0]), "N B");
    // The new cube keeps the old one's magnet.
    const MagneticField* magnet = blue[0]->Get<MagneticField>();
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->FollowedGO, &Named("BotPair"));
    EXPECT_EQ(magnet->GPNum, 3);

    const std::vector<eng::Object*> blueLines = InGroup("Blue Line");
    const std::vector<eng::Object*> redLines = InGroup("Red Line");
    ASSERT_EQ(blueLines.size(), 1u);
    ASSERT_EQ(redLines.size(), 1u);
    EXPECT_NEAR(blueLines[0]->Position().z - PlayerZ(), 13, 1e-4f);
    EXPECT_EQ(SteteOf(*blueLines[0]), "B R");
    // The old markers went with the old objects: one marker per carrier.
    int markers = 0;
    for (eng::Object* child : group_->Children())
        for (eng::Object* grand : child->Children()) markers += grand->CompareTag(RobotController::Tag);
    EXPECT_EQ(markers, 4);
    // A line that had no marker turns without one that would swap a pair.
    EXPECT_FALSE(RobotController::NeedsChange("R B", SteteOf(*redLines[0])));
    EXPECT_FALSE(RobotController::NeedsChange("B R", SteteOf(*redLines[0])));
}

TEST_F(ColorChangerTest, ACubeTheBlockMadeDoesNotTurnBackWhenItTouchesTheBlockAgain) {
    Cube(true, 12);
    ASSERT_TRUE(Frames(1));
    Controller().OnClick_ColorChangerBtn(LaneX);
    ASSERT_TRUE(Frames(3));
    ASSERT_EQ(InGroup("Blue Cube").size(), 1u);
    eng::Object& made = *InGroup("Blue Cube")[0];
    EXPECT_EQ(made.Name(), "0");
    // Out of the block and back in: a fresh contact with the block that made it.
    const eng::Vec3 at = made.Position();
    made.SetPosition(at + eng::Vec3{0, 30, 0});
    ASSERT_TRUE(Frames(2));
    made.SetPosition(at);
    ASSERT_TRUE(Frames(3));
    EXPECT_EQ(InGroup("Blue Cube").size(), 1u);
    EXPECT_TRUE(InGroup("Red Cube").empty());
}

TEST_F(ColorChangerTest, TheBombAreaTakesOnlyCubes) {
    Cube(true, 12, "R B");
    Cube(false, 17);
    Line(true, 13, "B R");
    ASSERT_TRUE(Frames(1));
    Controller().OnClick_BombBtn(LaneX);
    ASSERT_TRUE(Frames(4));
    EXPECT_TRUE(InGroup("Red Cube").empty());
    EXPECT_TRUE(InGroup("Blue Cube").empty());
    ASSERT_EQ(InGroup("Red Line").size(), 1u);
    EXPECT_EQ(SteteOf(*InGroup("Red Line")[0]), "B R");
}

// The bomb and the colour changer act on their lane only: the other lane's cube stays as it was.
TEST_F(ColorChangerTest, AZoneActsOnItsLaneOnly) {
    eng::Object& beside = Cube(true, 12);
    beside.SetPosition(beside.Position() + eng::Vec3{3, 0, 0});
    ASSERT_TRUE(Frames(1));
    Controller().OnClick_ColorChangerBtn(LaneX);
    Controller().OnClick_BombBtn(LaneX);
    ASSERT_TRUE(Frames(4));
    ASSERT_EQ(InGroup("Red Cube").size(), 1u);
    EXPECT_EQ(InGroup("Red Cube")[0], &beside);
}

}  // namespace
}  // namespace swapline::testing
