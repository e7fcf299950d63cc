// The extra-cube adder on its own: where a cube goes beyond the last line it saw, that a line carries
// one cube, that a cube asked for without a line waits for the next one, and that a replaced line is
// followed.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/Application.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "save/PrefsStore.h"
#include "versus/CubeAdderController.h"

namespace swapline {
namespace {

class CubeAdder : public ::testing::Test {
protected:
    // track and adder stay null until LoadSceneNow runs the registered builder, so a test may use
    // them only after this. The frame that follows lets the scene run once before the first line
    // passes.
    void SetUp() override {
        app.RegisterScene("Adder", [this](eng::World& world) {
            track = &world.Create("Track");
            adder = &world.Create("Adder").Add<CubeAdderController>();
            adder->EnvironmentGP = track;
            // Differs on purpose from the x of -1.5 that Line uses, so a cube found at x 2 shows
            // that the lane comes from the adder and not from the line.
            adder->XOffset = 2;
            adder->Cubes = {Kind("Red Cube"), Kind("Blue Cube")};
        });
        app.LoadSceneNow("Adder");
        Frames(1);
    }
    // The maker keeps the bare tag pointer and runs later, when a cube is laid, so the tag must
    // outlive the template; string literals do.
    static eng::Template Kind(const char* tag) {
        return {tag, [tag](eng::World& world) -> eng::Object& {
                    eng::Object& cube = world.Create(tag);
                    cube.SetTag(tag);
                    return cube;
                }};
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Frame(1.0 / 75);
    }
    // A line at z in a group with the tag; the adder sees it pass.
    eng::Object& Line(float z, const char* groupTag = "LineGPs", const char* tag = "Red Line") {
        // Each line gets a group of its own, because the group's tag selects the distance at which
        // the cube is laid.
        eng::Object& group = app.GetWorld().Create("Group", track);
        group.SetTag(groupTag);
        eng::Object& line = app.GetWorld().Create(tag, &group);
        line.SetTag(tag);
        line.SetPosition({-1.5f, 0, z});
        return line;
    }
    // Hands the adder the contact directly, with a collider added for the purpose, so no physics
    // step is needed and the order of contacts is exactly the order of the calls.
    void Passes(eng::Object& line) { adder->OnTriggerEnter(line.Add<eng::Collider>()); }
    // Counts whatever lies directly under the track and is not named "Group". Lines sit one level
    // deeper, inside their groups, and so do not count; anything else a test puts straight on the
    // track would be taken for a cube.
    int Laid() const {
        int laid = 0;
        for (const eng::Object* child : track->Children()) laid += child->Name() != "Group";
        return laid;
    }
    // Null when nothing has been laid, so the tests assert Laid() before they dereference it.
    const eng::Object* LastLaid() const {
        const eng::Object* last = nullptr;
        for (const eng::Object* child : track->Children())
            if (child->Name() != "Group") last = child;
        return last;
    }

    // The order of these members matters: they are destroyed in reverse, so the application goes
    // first, then the binding, and last the store that the binding points to.
    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
    PrefsStore::Binding binding{store.get()};
    eng::Application app{eng::Application::Services{}};
    eng::Object* track = nullptr;
    CubeAdderController* adder = nullptr;
};

struct Offset {
    const char* Name;
    const char* GroupTag;
    // Distance in z from the line to the cube.
    float Beyond;
};

void PrintTo(const Offset& c, std::ostream* os) { *os << c.Name; }

class CubeAdderOffsets : public CubeAdder, public ::testing::WithParamInterface<Offset> {};

TEST_P(CubeAdderOffsets, LayTheCubeBeyondTheLastLineInItsLaneOnTheTrack) {
    const Offset& offset = GetParam();
    // This earlier line must be forgotten once the second passes. For the single group the cube
    // belongs at 30 + 8.785 = 38.785; laid by this line it would be at 18.785.
    Passes(Line(10, "LineGPs", "Blue Line"));
    Passes(Line(30, offset.GroupTag));

    adder->CreateCube();

    ASSERT_EQ(Laid(), 1);
    const eng::Object& cube = *LastLaid();
    EXPECT_FLOAT_EQ(cube.Position().x, 2);
    EXPECT_FLOAT_EQ(cube.Position().y, 0);
    EXPECT_FLOAT_EQ(cube.Position().z, 30 + offset.Beyond);
    // Either kind will do, as the test does not fix which of the two the adder picks.
    EXPECT_TRUE(cube.CompareTag("Red Cube") || cube.CompareTag("Blue Cube"));
    EXPECT_FALSE(adder->LineToAddCube) << "a line carries one cube";
    EXPECT_FALSE(adder->NeedCreate);
}

INSTANTIATE_TEST_SUITE_P(ByGroup, CubeAdderOffsets,
                         ::testing::Values(Offset{"SingleGroup", "LineGPs", 8.785f},
                                           Offset{"DoubleGroup", "6Line", 26.285f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CubeAdder, ACubeAskedForBeforeAnyLineWaitsForTheNextOne) {
    adder->CreateCube();
    EXPECT_TRUE(adder->NeedCreate);
    Frames(3);
    EXPECT_EQ(Laid(), 0);

    Passes(Line(40));
    // The waiting cube is given a frame to be laid after the line has passed.
    Frames(1);
    EXPECT_EQ(Laid(), 1);
    EXPECT_FALSE(adder->NeedCreate);
    Frames(3);
    EXPECT_EQ(Laid(), 1) << "one cube for one ask";
}

TEST_F(CubeAdder, ALineThatIsGoneLaysNothingAndTheCubeWaits) {
    eng::Object& line = Line(40);
    Passes(line);
    // The adder still remembers this line. After the removal and a frame, asking for a cube must
    // work as if no line had been seen.
    eng::World::Remove(&line);
    Frames(1);

    adder->CreateCube();
    EXPECT_EQ(Laid(), 0);
    EXPECT_TRUE(adder->NeedCreate);
    Passes(Line(55, "6Line"));
    Frames(1);
    ASSERT_EQ(Laid(), 1);
    // Gives 81.285, measured from the new line at 55 with the double group's distance.
    EXPECT_FLOAT_EQ(LastLaid()->Position().z, 55 + 26.285f);
}

TEST_F(CubeAdder, AReplacedLineIsFollowedAndAnotherLineIsNot) {
    eng::Object& first = Line(20);
    Passes(first);
    eng::Object& other = Line(70);
    // The adder holds first, so a change reported for some other line must leave its reference
    // alone; only a change of the held line moves it.
    adder->CheckChangedLine(&other, &Line(90));
    EXPECT_EQ(adder->LineToAddCube.Get(), &first);
    eng::Object& replacement = Line(25, "LineGPs", "Blue Line");
    adder->CheckChangedLine(&first, &replacement);
    EXPECT_EQ(adder->LineToAddCube.Get(), &replacement);

    adder->CreateCube();
    ASSERT_EQ(Laid(), 1);
    // Gives 33.785, measured from the replacement at 25 although that line never passed the adder
    // itself; the old line at 20 would give 28.785.
    EXPECT_FLOAT_EQ(LastLaid()->Position().z, 25 + 8.785f);
}

TEST_F(CubeAdder, TouchingAnythingButALineChangesNothing) {
    // "Passed" is in the list because a line with that tag no longer counts as one for the adder.
    for (const char* tag : {"Red Cube", "Passed", "ChangeController", "Ground"}) {
        eng::Object& thing = app.GetWorld().Create(tag);
        thing.SetTag(tag);
        Passes(thing);
    }
    EXPECT_FALSE(adder->LineToAddCube);
    // With no line held the request can only be remembered, which confirms that none of the
    // contacts above was taken for a line.
    adder->CreateCube();
    EXPECT_EQ(Laid(), 0);
    EXPECT_TRUE(adder->NeedCreate);
}

}  // namespace
}  // namespace swapline
