// What a versus track's collector takes when an object leaves its volume: only what its own side's
// track carries, by the object's tag, and only once it lies at or behind the collector's
// reference point.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/World.h"
#include "run/LineGroups.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/Collector2.h"
#include "versus/TrackPiece.h"

namespace swapline::testing {
namespace {

// The three answers the test tells apart in what LeftBehind returns: a null pointer, the object
// that left, or the object's parent.
enum class Taken { Nothing, Itself, Group };
// Whose track the object lies on, as the collector sees it: its own side's, the other side's, or
// neither (an object that no track laid).
enum class Whose { Own, Rival, Nobody };
// The parent built for the object: none, one tagged "LineGPs", or one tagged "6Line" with or
// without a second line in it. Whichever parent is built also holds a cube, so a group counts as
// down to its last line while it still has a child.
enum class In { Nothing, Group, DoubleGroup, DoubleGroupWithAnotherLine };

// One row of the table. Owner is relative to the collector named in the row, so Whose::Own with
// "Collector3" means the computer's track.
struct Leaving {
    const char* Name;
    const char* Collector;  // "Collector" (the player's) or "Collector3" (the computer's)
    const char* Tag;
    In Parent;
    Whose Owner;
    // Zero counts as behind: PassedLineOfAGroup lies exactly at the reference point and its group
    // is still taken.
    float BehindReference;  // how far behind the reference point it lies (negative: in front)
    // When set, an untagged object of the own side goes even from 5 in front, but a cube 5 behind
    // still stays.
    bool CanDestroyAll;
    Taken Expected;
};

// gtest finds this by argument-dependent lookup and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.Name; }

// The fixture already brings gtest's Test base, so the parameter comes through WithParamInterface;
// TestWithParam would add a second one.
class Collector2Test : public Level2Fixture, public ::testing::WithParamInterface<Leaving> {};

TEST_P(Collector2Test, TakesItsOwnSidesObjectsByTagOnceBehindTheReference) {
    const Leaving leaving = GetParam();
    StartRace();
    ASSERT_TRUE(Frames(1));
    Collector2& collector =
        Found(Named(leaving.Collector).Get<Collector2>(), "no Collector2 on " + std::string(leaving.Collector));
    // The reference point is dereferenced below to place the object, so a missing one has to end
    // the test here.
    ASSERT_NE(collector.OtherCollider, nullptr);
    collector.CanDestroyAll = leaving.CanDestroyAll;
    // The side is read from the collector itself, which lets the same row logic serve both
    // collectors.
    const int own = collector.GPNum;
    const int rival = own == PlayerSide::GroupNumber ? BotSide::GroupNumber : PlayerSide::GroupNumber;
    // Zero stands for no track: the checks on side below then add no component that carries a
    // group number. This relies on both sides' numbers being nonzero.
    const int side = leaving.Owner == Whose::Own ? own : leaving.Owner == Whose::Rival ? rival : 0;
    eng::World& world = App().GetWorld();
    eng::Object* parent = nullptr;
    if (leaving.Parent != In::Nothing) {
        parent = &world.Create("_TestGroup");
        parent->SetTag(leaving.Parent == In::Group ? "LineGPs" : "6Line");
        // An object in a group gets its side from the parent's LineGroups; one without a parent
        // carries it in its own TrackPiece.
        if (side) {
            LineGroups& group = parent->Add<LineGroups>();
            group.IsSingleGame = false;
            group.GPNum = side;
        }
        // With this line still in the double group, only the object itself is expected to go;
        // without it the object is the last line and the whole group goes.
        if (leaving.Parent == In::DoubleGroupWithAnotherLine)
            world.Create("_TestLine", parent).SetTag("Blue Line");
        // A cube the magnet pulled off the group stays in it.
        world.Create("_TestCube", parent).SetTag("Red Cube");
    }
    eng::Object& object = world.Create("_TestObject", parent);
    object.SetTag(leaving.Tag);
    if (!parent && side) object.Add<TrackPiece>().GPNum = side;
    // Behind means a smaller z: a BehindReference of 2 puts the object at the reference's z minus
    // 2, and -5 puts it 5 beyond.
    object.SetPosition({collector.Owner().Position().x, 0,
                        collector.OtherCollider->Position().z - leaving.BehindReference});
    // The decision is asked for directly, so no contact has to be simulated, and only the returned
    // pointer is checked.
    eng::Object* taken = collector.LeftBehind(object);
    switch (leaving.Expected) {
        case Taken::Nothing:
            EXPECT_EQ(taken, nullptr);
            break;
        case Taken::Itself:
            EXPECT_EQ(taken, &object);
            break;
        // Such a row needs a parent: with In::Nothing the parent is null, and a collector that
        // took nothing would pass.
        case Taken::Group:
            EXPECT_EQ(taken, parent);
            break;
    }
}

// These are the names of scene objects that the test looks up, so they must match the scene "Level
// 2".
constexpr const char* Player = "Collector";
constexpr const char* Bot = "Collector3";

// The Name of each row becomes the test's name unchanged, so it must be unique here and hold only
// characters gtest accepts. Rows often come in pairs that differ in one condition:
// LastLineOfADoubleGroup at 1 takes the group, and the same line at -1 takes nothing.
INSTANTIATE_TEST_SUITE_P(
    Tags, Collector2Test,
    ::testing::Values(
        Leaving{"UntaggedWhenAllGo", Player, "Untagged", In::Nothing, Whose::Own, -5, true, Taken::Itself},
        Leaving{"UntaggedKept", Player, "Untagged", In::Nothing, Whose::Own, 5, false, Taken::Nothing},
        Leaving{"LineOfAGroup", Player, "Red Line", In::Group, Whose::Own, 1, false, Taken::Group},
        Leaving{"PassedLineOfAGroup", Player, "Passed", In::Group, Whose::Own, 0, false, Taken::Group},
        Leaving{"LineOfADoubleGroup", Player, "Blue Line", In::DoubleGroupWithAnotherLine, Whose::Own, 1, false,
                Taken::Itself},
        Leaving{"LastLineOfADoubleGroup", Player, "Red Line", In::DoubleGroup, Whose::Own, 1, false, Taken::Group},
        Leaving{"LastPassedLineOfADoubleGroup", Bot, "Passed", In::DoubleGroup, Whose::Own, 0, false, Taken::Group},
        Leaving{"LastLineOfADoubleGroupInFront", Player, "Red Line", In::DoubleGroup, Whose::Own, -1, false,
                Taken::Nothing},
        Leaving{"LineInFront", Player, "Red Line", In::Group, Whose::Own, -1, false, Taken::Nothing},
        Leaving{"Ground", Player, "Ground", In::Nothing, Whose::Own, 2, false, Taken::Itself},
        Leaving{"ComputersGround", Bot, "Ground", In::Nothing, Whose::Own, 2, false, Taken::Itself},
        Leaving{"ColorChanger", Bot, "Color Changer", In::Nothing, Whose::Own, 2, false, Taken::Itself},
        Leaving{"Stones", Bot, "Stones", In::Nothing, Whose::Own, 2, false, Taken::Itself},
        Leaving{"BombArea", Bot, "Bomb Area", In::Nothing, Whose::Own, 2, false, Taken::Itself},
        Leaving{"UsedSign", Bot, "Passed", In::Nothing, Whose::Own, 2, false, Taken::Itself},
        Leaving{"GroundInFront", Player, "Ground", In::Nothing, Whose::Own, -2, false, Taken::Nothing},
        Leaving{"Cube", Player, "Red Cube", In::Group, Whose::Own, 5, true, Taken::Nothing},
        // The other side's objects and objects of neither track stay, whatever their tag.
        Leaving{"ComputersGroundByThePlayers", Player, "Ground", In::Nothing, Whose::Rival, 2, false,
                Taken::Nothing},
        Leaving{"PlayersGroundByTheComputers", Bot, "Ground", In::Nothing, Whose::Rival, 2, false, Taken::Nothing},
        Leaving{"ComputersLineByThePlayers", Player, "Red Line", In::Group, Whose::Rival, 2, false, Taken::Nothing},
        Leaving{"PlayersLastLineByTheComputers", Bot, "Blue Line", In::DoubleGroup, Whose::Rival, 2, false,
                Taken::Nothing},
        Leaving{"PlayersStonesByTheComputers", Bot, "Stones", In::Nothing, Whose::Rival, 2, false, Taken::Nothing},
        Leaving{"ComputersUntaggedWhenAllGo", Player, "Untagged", In::Nothing, Whose::Rival, 5, true,
                Taken::Nothing},
        Leaving{"NobodysGround", Player, "Ground", In::Nothing, Whose::Nobody, 2, false, Taken::Nothing},
        Leaving{"NobodysLine", Bot, "Red Line", In::Group, Whose::Nobody, 2, false, Taken::Nothing}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
