// The magnet's pull on a cube of the single run: where it starts for each colour, that it needs the
// run's magnet, and that a started pull goes on when the magnet goes off.
#include <gtest/gtest.h>

#include <string>

#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/MagneticField.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class MagnetTest : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        StartRunning();
        ASSERT_TRUE(SetField("CameraController.speed", "0"));
        followed_ = &App().GetWorld().Create("Followed");
        followed_->SetPosition({0.5f, 3, 2});
    }
    // A cube of that tag this far ahead of the followed object, as a group would give it.
    MagneticField& Cube(const char* tag, float ahead, int gpNum = 1) {
        eng::Object& cube = App().GetWorld().Create(tag);
        cube.SetTag(tag);
        cube.SetPosition({-1.5f, 0.8f, followed_->Position().z + ahead});
        cube.Add<eng::Collider>();
        cube.Add<eng::Body>();
        MagneticField& magnet = cube.Add<MagneticField>();
        magnet.FollowedGO = followed_;
        magnet.GPNum = gpNum;
        return magnet;
    }
    eng::Object* followed_ = nullptr;
};

TEST_F(MagnetTest, ASingleRunCubeStartsFortyTwoAheadTowardTheLaneOfItsColour) {
    ASSERT_TRUE(SetField("SceneManager.MagnetIsOn", "true"));
    struct Case {
        const char* Tag;
        float Ahead;
        bool Starts;
        float TargetX;  // the followed object's x + 1.5 for red, - 1.5 for blue
    };
    const Case cases[] = {{"Red Cube", 42, true, 2}, {"Blue Cube", 41.5f, true, -1}, {"Red Cube", 42.25f, false, 0}};
    for (const Case& c : cases) {
        MagneticField& magnet = Cube(c.Tag, c.Ahead);
        ASSERT_TRUE(Frames(2));
        EXPECT_EQ(magnet.StartMove, c.Starts) << c.Tag << " " << c.Ahead;
        EXPECT_EQ(magnet.Once, !c.Starts);
        if (!c.Starts) continue;
        EXPECT_EQ(magnet.MagnetPos, (eng::Vec3{c.TargetX, 0.8f, 12})) << c.Tag;
        EXPECT_FALSE(magnet.Rig->IsKinematic());
    }
}

TEST_F(MagnetTest, WithoutTheMagnetACubeStaysAndAStartedPullGoesOnWhenItEnds) {
    MagneticField& waiting = Cube("Red Cube", 30);
    MagneticField& other = Cube("Red Cube", 30, 4);  // obeys no scene's magnet
    ASSERT_TRUE(Frames(3));
    EXPECT_FALSE(waiting.StartMove);
    EXPECT_TRUE(waiting.Rig->IsKinematic());

    ASSERT_TRUE(SetField("SceneManager.MagnetIsOn", "true"));
    ASSERT_TRUE(Frames(1));
    ASSERT_TRUE(waiting.StartMove);
    EXPECT_FALSE(other.StartMove);
    const eng::Vec3 from = waiting.Owner().Position();
    ASSERT_TRUE(SetField("SceneManager.MagnetIsOn", "false"));
    ASSERT_TRUE(Run(0.5));
    // Pulled toward the fixed point: closer along the track and across to the red lane.
    const eng::Vec3 now = waiting.Owner().Position();
    EXPECT_LT(now.z, from.z - 1);
    EXPECT_GT(now.x, from.x);
    EXPECT_FLOAT_EQ(now.y, from.y) << "the point is at the cube's own height";
    EXPECT_EQ(other.Owner().Position(), (eng::Vec3{-1.5f, 0.8f, 32}));
}

}  // namespace
}  // namespace swapline::testing
