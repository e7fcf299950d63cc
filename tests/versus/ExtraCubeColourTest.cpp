// An extra cube on its own: it takes the colour of the runner that will reach its lane, for a pair
// that obeys the lane markers, and first settles clear of any line or marker whose contact would
// begin within a fixed step or two of its own, where the order of the contacts is not promised.
// While a special runner is shown, the runner that will reach it is the one the slot returns to.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/ClassField.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "save/PrefsStore.h"
#include "versus/ExtraCube.h"
#include "versus/PlayerCollisions3.h"
#include "versus/RobotController.h"

namespace swapline {
namespace {

// What stands on the track between the pair and the cube: a line ("r", "b") in the cube's lane or
// a marker (its Stete) across both.
struct Mark {
    const char* What;
    float Z;
};

struct ColourCase {
    const char* Name;
    const char* Order;  // the pair's order, PlayerMovement's State
    bool LeftRed;       // the runner in the cube's lane is red (the other one blue)
    std::vector<Mark> Marks;
    bool Red;      // the cube's colour
    bool Settles;  // it moved off its place
    // Both slots show a special runner, and return to the colours above.
    bool Special = false;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.Name; }

constexpr float LaneX = -1.5f;
constexpr float CubeZ = 20;
constexpr float LineDepth = 0.45f;
constexpr float MarkerDepth = 0.1f;

class ExtraCubeColour : public ::testing::TestWithParam<ColourCase> {
protected:
    static inline eng::ClassField<std::string> Order{"ExtraCubeColour", "Order", "B R"};

    void Lay(const ColourCase& c) {
        app.RegisterScene("Track", [this, c](eng::World& world) {
            track = &world.Create("Track");
            left = &Slot(world, "LeftPlayer", LaneX, c.LeftRed, c.Special);
            right = &Slot(world, "RightPlayer", -LaneX, !c.LeftRed, c.Special);
            for (const Mark& mark : c.Marks) {
                const std::string what = mark.What;
                eng::Object& o = world.Create(what, track);
                if (what == "r" || what == "b") {
                    o.SetTag(what == "r" ? "Red Line" : "Blue Line");
                    o.SetPosition({LaneX, 0, mark.Z});
                    o.Add<eng::Collider>().Size = {2.6f, 2.2f, LineDepth};
                } else {
                    o.SetTag(RobotController::Tag);
                    o.SetPosition({0, 0, mark.Z});
                    o.Add<eng::Collider>().Size = {6, 2.2f, MarkerDepth};
                    o.Add<RobotController>().Stete = what;
                }
            }
            cube = &world.Create("Extra Cube", track);
            cube->SetTag("Red Cube");
            cube->SetPosition({LaneX, 0, CubeZ});
            cube->Add<eng::Shape>();
            cube->Add<eng::Collider>().Size = {0.8f, 0.8f, ExtraCube::ContactDepth};
            ExtraCube& colour = cube->Add<ExtraCube>();
            colour.Track = track;
            colour.LeftSlot = left;
            colour.RightSlot = right;
            colour.LeftRed = left->FindChild("Red");
            colour.RightRed = right->FindChild("Red");
            colour.SlotIsRed = &PlayerCollisions3::SlotIsRed;
            colour.State = &Order;
            colour.TrackX = 0;
        });
        app.LoadSceneNow("Track");
        Order = std::string(c.Order);
        app.Frame(1.0 / 75);
    }
    // A slot with its red runner (shown when red) and its purple one (shown when special).
    eng::Object& Slot(eng::World& world, const char* name, float x, bool red, bool special) {
        eng::Object& slot = world.Create(name);
        slot.SetPosition({x, 0, 0});
        eng::Object& model = world.Create("Red", &slot);
        model.Add<eng::Collider>().Size = {0.9f, 2, 0.9f};
        model.SetActive(red && !special);
        eng::Object& purple = world.Create("Purple", &slot);
        purple.SetActive(special);
        auto& collisions = slot.Add<PlayerCollisions3>();
        collisions.RedPlayer = &model;
        collisions.PurplePlayer = &purple;
        collisions.RedPlayerIsActive = red;
        return slot;
    }

    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
    PrefsStore::Binding binding{store.get()};

    eng::Application app{eng::Application::Services{}};
    eng::Object* track = nullptr;
    eng::Object* left = nullptr;
    eng::Object* right = nullptr;
    eng::Object* cube = nullptr;
};

TEST_P(ExtraCubeColour, TakesTheColourOfTheRunnerThatReachesIt) {
    const ColourCase& c = GetParam();
    Lay(c);
    const float z = cube->Position().z;
    EXPECT_EQ(cube->Tag(), c.Red ? "Red Cube" : "Blue Cube");
    if (!c.Settles) {
        EXPECT_FLOAT_EQ(z, CubeZ);
        return;
    }
    EXPECT_NE(z, CubeZ);
    EXPECT_LE(std::fabs(z - CubeZ), ExtraCube::SettleReach);
    // Clear of every mark by the margin, contact against contact.
    const float start = z - ExtraCube::ContactDepth / 2;
    for (const Mark& mark : c.Marks) {
        const std::string what = mark.What;
        const float depth = what == "r" || what == "b" ? LineDepth : MarkerDepth;
        EXPECT_GE(std::fabs(mark.Z - depth / 2 - start), ExtraCube::Clearance - 1e-4f)
            << what << " at " << mark.Z;
    }
}

// The pair below stands with its red runner in the cube's lane unless told otherwise; "B R" is the
// order it believes in.
INSTANTIATE_TEST_SUITE_P(
    Tracks, ExtraCubeColour,
    ::testing::Values(
        ColourCase{"NothingBetween", "B R", true, {}, true, false},
        ColourCase{"ALineBeforeRecolours", "B R", true, {{"b", 15}}, false, false},
        ColourCase{"ALineBeyondDoesNot", "B R", true, {{"b", 22}}, true, false},
        ColourCase{"AMarkerBeforeSwaps", "B R", true, {{"R B", 15}}, false, false},
        ColourCase{"AFittingMarkerLeavesThePair", "B R", true, {{"B N", 15}}, true, false},
        ColourCase{"MarkersAndLinesInTurn",
                   "B R",
                   true,
                   {{"b", 10}, {"R B", 14}, {"r", 16}, {"N B", 18}},
                   true,
                   false},
        // A line whose contact begins a hair after the cube's: the same step, in no promised order.
        // The cube moves clear, and its colour is that of its new place.
        ColourCase{"ALineJustBeyondMovesItClear", "B R", true, {{"b", CubeZ + 0.215f}}, true, true},
        // A marker just before it, that the runners meet a step or so earlier at the fast speed.
        ColourCase{"AMarkerJustBeforeMovesItClear", "B R", true, {{"R B", CubeZ - 0.2f}}, false, true},
        // No red runner is shown: the colours the slots return to meet the cube.
        ColourCase{"ASpecialRunnerReturningRed", "B R", true, {}, true, false, true},
        ColourCase{"ASpecialRunnerReturningBlue", "B R", false, {}, false, false, true},
        ColourCase{"ASpecialRunnerThenAMarker", "B R", false, {{"R B", 15}}, true, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline
