// What a versus track's collector takes when an object leaves its volume: by the object's tag, and
// only once it lies at or behind the collector's reference point.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/World.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/Collector2.h"

namespace swapline::testing {
namespace {

// What LeftBehind hands back: null, the object that left, or that object's parent.
enum class Taken { Nothing, Itself, Group };

struct Leaving {
    const char* Name;
    const char* Tag;
    const char* ParentTag;  // "" for none
    float BehindReference;  // how far behind the reference point it lies (negative: in front)
    // Lifts the position check for an untagged object, which is taken even 5 in front of the
    // reference. It does not widen the choice to cubes: the Cube case sets it, lies 5 behind and
    // is still left alone.
    bool CanDestroyAll;
    Taken Expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Leaving; a
// failing case is then printed by its name.
void PrintTo(const Leaving& c, std::ostream* os) { *os << c.Name; }

class Collector2Test : public Level2Fixture, public ::testing::WithParamInterface<Leaving> {};

TEST_P(Collector2Test, WhatLeavesGoesByItsTagOnceBehindTheReference) {
    const Leaving leaving = GetParam();
    StartRace();
    ASSERT_TRUE(Frames(1));
    Collector2& collector = Found(Named("Collector").Get<Collector2>(), "no Collector2 on Collector");
    ASSERT_NE(collector.OtherCollider, nullptr);
    collector.CanDestroyAll = leaving.CanDestroyAll;
    eng::World& world = App().GetWorld();
    eng::Object* parent = nullptr;
    // A case that expects Group must give a ParentTag. Without one parent stays null, and the
    // check for Group would then accept a null result.
    if (std::string(leaving.ParentTag).size()) {
        parent = &world.Create("_TestGroup");
        parent->SetTag(leaving.ParentTag);
    }
    eng::Object& object = world.Create("_TestObject", parent);
    object.SetTag(leaving.Tag);
    // Behind means a smaller z: with BehindReference 2 the object lies 2 below the reference's z,
    // with -2 it lies 2 above. A value of 0 puts it level with the reference, which already counts
    // as behind.
    object.SetPosition(
        {PlayerSide::TrackX, 0, collector.OtherCollider->Position().z - leaving.BehindReference});
    // Called directly, so the outcome depends on the tags and the position set above and not on a
    // physics contact.
    eng::Object* taken = collector.LeftBehind(object);
    switch (leaving.Expected) {
        case Taken::Nothing:
            EXPECT_EQ(taken, nullptr);
            break;
        case Taken::Itself:
            EXPECT_EQ(taken, &object);
            break;
        case Taken::Group:
            EXPECT_EQ(taken, parent);
            break;
    }
}

// The parent's tag decides how much goes with a line: under "LineGPs" the whole group is taken,
// under "6Line" only the line itself. A line already tagged "Passed" still takes its group along.
INSTANTIATE_TEST_SUITE_P(
    Tags, Collector2Test,
    ::testing::Values(Leaving{"UntaggedWhenAllGo", "Untagged", "", -5, true, Taken::Itself},
                      Leaving{"UntaggedKept", "Untagged", "", 5, false, Taken::Nothing},
                      Leaving{"LineOfAGroup", "Red Line", "LineGPs", 1, false, Taken::Group},
                      Leaving{"PassedLineOfAGroup", "Passed", "LineGPs", 0, false, Taken::Group},
                      Leaving{"LineOfADoubleGroup", "Blue Line", "6Line", 1, false, Taken::Itself},
                      Leaving{"LineInFront", "Red Line", "LineGPs", -1, false, Taken::Nothing},
                      Leaving{"Ground", "Ground", "", 2, false, Taken::Itself},
                      Leaving{"ColorChanger", "Color Changer", "", 2, false, Taken::Itself},
                      Leaving{"Stones", "Stones", "", 2, false, Taken::Itself},
                      Leaving{"BombArea", "Bomb Area", "", 2, false, Taken::Itself},
                      Leaving{"GroundInFront", "Ground", "", -2, false, Taken::Nothing},
                      Leaving{"Cube", "Red Cube", "LineGPs", 5, true, Taken::Nothing}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
