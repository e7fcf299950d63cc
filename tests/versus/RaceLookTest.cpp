// The race answers the player's side's events in looks as the single run does (scenes/RunLook.h on
// the race's canvas, reading the player's side): a right cube bursts at its runner and pops and
// raises its lane's label, a lost heart flashes the screen's edge with a short vibration, and the
// computer's side flashes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Collider.h"
#include "platform/Effect.h"
#include "platform/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "scenes/RunLook.h"
#include "scenes/SceneKit.h"
#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

class RaceLookTest : public ScoringFixture {
protected:
    void TearDown() override {
        ScoringFixture::TearDown();
        kit::Cosmetics::Drawn = false;
    }
    void StartDrawnRace(bool drawn) {
        kit::Cosmetics::Drawn = drawn;
        StartRace();
        ASSERT_TRUE(Run(CountdownSeconds + 0.2));
    }
    // A cube on the shown runner of the slot for a frame, started beside the track first.
    void Take(std::string_view tag, const eng::Component& slot) {
        eng::Object& cube = Cube(tag);
        cube.Add<eng::Collider>().IsTrigger = true;
        ASSERT_TRUE(Frames(1));
        cube.SetPosition(slot.Owner().Position() + eng::Vec3{0, 1, 0});
        ASSERT_TRUE(Frames(1));
    }
    std::vector<eng::Object*> All(std::string_view name) {
        std::vector<eng::Object*> found, stack(App().GetWorld().Roots().begin(), App().GetWorld().Roots().end());
        while (!stack.empty()) {
            eng::Object* o = stack.back();
            stack.pop_back();
            if (o->Name() == name) found.push_back(o);
            for (eng::Object* child : o->Children()) stack.push_back(child);
        }
        return found;
    }
};

TEST_F(RaceLookTest, ARightCubeOfThePlayerBurstsAtItsRunnerAndRaisesItsLabel) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "headless");
        StartDrawnRace(drawn);
        eng::Object& label = Named("PlusTextRight");
        const float home = label.Get<eng::UiRect>()->AnchoredPosition.y;
        EXPECT_EQ(label.LocalScale().x, 0) << "hidden between cubes";
        Take("Red Cube", *right2);  // the right runner starts red
        ASSERT_EQ(FieldInt("SceneManager2.Score"), 1);
        EXPECT_GT(label.LocalScale().x, 0.3f);
        EXPECT_EQ(Named("PlusTextLeft").LocalScale().x, 0) << "only the lane that took the cube";
        const std::vector<eng::Object*> sparks = All("Cube Sparks");
        ASSERT_EQ(sparks.size(), drawn ? 1u : 0u);
        if (drawn) {
            EXPECT_EQ(sparks[0]->Get<eng::Effect>()->Tint, kit::RedColor);
            EXPECT_GT(sparks[0]->Position().x, right2->Owner().Position().x - 1) << "at the right runner";
        }
        ASSERT_TRUE(Run(0.4));
        EXPECT_LT(label.Get<eng::UiRect>()->AnchoredPosition.y, home - RunLook::LabelRise * 0.3f) << "rises";
    }
}

TEST_F(RaceLookTest, APlayersLostHeartFlashesTheEdgeAndTheComputersDoesNot) {
    StartDrawnRace(true);
    const std::vector<eng::Object*> flashes = All("_EdgeFlash");
    ASSERT_EQ(flashes.size(), 1u) << "one flash, the player's";
    const eng::Image& flash = *flashes[0]->Get<eng::Image>();
    const uint64_t pulses = eng::Haptics::Pulses();
    Take("Red Cube", *left3);  // the computer's left runner, blue, takes a wrong cube
    ASSERT_EQ(FieldInt("SceneManager3.Lifes"), 2);
    EXPECT_EQ(flash.Tint.a, 0);
    EXPECT_EQ(eng::Haptics::Pulses(), pulses);
    Take("Blue Cube", *right2);  // and so does the player's right runner, red
    ASSERT_EQ(FieldInt("SceneManager2.Lifes"), 2);
    EXPECT_GT(flash.Tint.a, 0.3f);
    EXPECT_EQ(eng::Haptics::Pulses(), pulses + 1);
    ASSERT_TRUE(Run(RunLook::FlashSeconds + 0.1));
    EXPECT_EQ(flash.Tint.a, 0);
}

}  // namespace
}  // namespace swapline::testing
