// What the runners of both pairs do on touching the marks of a versus track, through the physics
// contacts: a lane marker swaps the computer's pair always and the player's only during the
// auto-run, special runners included, and a special runner of a pair that follows the markers takes
// every line's colour as the one it returns to; stones enter once however many runners touch them,
// and every contact's end reports an exit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "platform/Collider.h"
#include "tests/versus/ScoringFixture.h"
#include "versus/RobotController.h"

namespace swapline::testing {
namespace {

class VersusContacts : public ScoringFixture {
protected:
    // A tagged box beside the tracks, started before it is moved onto a runner.
    eng::Object& Mark(std::string_view tag) {
        eng::Object& mark = Cube(tag);
        mark.Add<eng::Collider>().IsTrigger = true;
        EXPECT_TRUE(Frames(1));
        return mark;
    }
    eng::Object& Marker(std::string_view stete) {
        eng::Object& marker = Mark("ChangeController");
        marker.Add<RobotController>().Stete = std::string(stete);
        EXPECT_TRUE(Frames(1));
        return marker;
    }
    // On the shown runner of the slot for one fixed step and the frame around it.
    void Touch(eng::Object& mark, const eng::Component& slot) {
        mark.SetPosition(slot.Owner().Position() + eng::Vec3{0, 1, 0});
        EXPECT_TRUE(Frames(1));
    }
    void Leave(eng::Object& mark) {
        mark.SetPosition({100, 0, 0});
        EXPECT_TRUE(Frames(1));
    }
};

TEST_F(VersusContacts, TheBotsPairObeysAMarkerThatDoesNotFit) {
    StartRace();
    ASSERT_EQ(FieldText("PlayerMovement3.State"), "B R");
    eng::Object& marker = Marker("R N");
    Touch(marker, *left3);
    EXPECT_EQ(FieldText("PlayerMovement3.State"), "R B");
    EXPECT_TRUE(left3->NeedChange);
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R") << "the player's pair is elsewhere";
}

TEST_F(VersusContacts, ThePlayersPairObeysMarkersOnlyDuringTheAutoRun) {
    StartRace();
    eng::Object& marker = Marker("R B");
    Touch(marker, *left2);
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "B R") << "the player steers";
    Leave(marker);

    ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    Touch(marker, *left2);
    EXPECT_EQ(FieldText("PlayerMovement2.State"), "R B");
}

TEST_F(VersusContacts, StonesEnterOnceForOverlappingContactsAndEveryEndExits) {
    StartRace();
    ASSERT_FALSE(FieldBool("PowerUpController.ColliderStones"));
    const int open = FieldInt("PowerUpController.StonesGPCounter3");
    eng::Object& stonesOnBot = Mark("Stones");
    eng::Object& stonesOnPlayer = Mark("Stones");

    Touch(stonesOnBot, *right3);
    EXPECT_TRUE(FieldBool("PowerUpController.ColliderStones"));
    EXPECT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), open + 1);
    Touch(stonesOnPlayer, *left2);
    EXPECT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), open + 1) << "no second enter before an exit";

    Leave(stonesOnPlayer);
    EXPECT_FALSE(FieldBool("PowerUpController.ColliderStones"));
    EXPECT_EQ(FieldInt("PowerUpController.StonesGPCounter3"), open);
}

TEST_F(VersusContacts, ASpecialRunnerReportsStones) {
    StartRace();
    left3->ActivePurplePlayer();
    right3->ActivePurplePlayer();
    ASSERT_TRUE(left3->PurplePlayer->ActiveSelf());
    eng::Object& stones = Mark("Stones");
    Touch(stones, *left3);
    EXPECT_TRUE(FieldBool("PowerUpController.ColliderStones"));
    Leave(stones);
    EXPECT_FALSE(FieldBool("PowerUpController.ColliderStones"));
}

// A special runner before its blinking phase, on a pair that follows the markers and on one that the
// player steers: it follows a marker exactly when the pair's red and blue runners would, and then a
// line also records the colour it returns to (otherwise only the blinking phase's lines do).
struct SpecialRunnerCase {
    const char* Name;
    bool Computer;
    bool AutoRun;
    bool FollowsMarkers;
};

void PrintTo(const SpecialRunnerCase& c, std::ostream* os) { *os << c.Name; }

class SpecialRunnerContacts : public VersusContacts,
                              public ::testing::WithParamInterface<SpecialRunnerCase> {};

TEST_P(SpecialRunnerContacts, FollowTheMarkersAndTheLinesExactlyWhenThePairDoes) {
    const SpecialRunnerCase& c = GetParam();
    StartRace();
    if (c.AutoRun) {
        ASSERT_TRUE(SetField("PlayerMovement2.IsOnAutoRun", "true"));
    }
    const std::string side = c.Computer ? "3" : "2";
    const auto start = [&](auto& slot, auto& other) {
        slot.ActivePurplePlayer();
        other.ActivePurplePlayer();
        return std::tuple<eng::Component*, bool*, eng::Object*>{&slot, &slot.RedPlayerIsActive,
                                                                slot.RedPlayer};
    };
    const auto [left, returnsRed, leftRed] = c.Computer ? start(*left3, *right3) : start(*left2, *right2);
    ASSERT_FALSE(*returnsRed) << "the left runner was blue";
    ASSERT_FALSE(FieldBool("PlayerCollisions" + side + ".IsBlinking"));

    eng::Object& marker = Marker("R B");
    Touch(marker, *left);
    EXPECT_EQ(FieldText("PlayerMovement" + side + ".State"), c.FollowsMarkers ? "R B" : "B R");
    Leave(marker);
    eng::Object& line = Mark("Red Line");
    Touch(line, *left);
    EXPECT_EQ(*returnsRed, c.FollowsMarkers);
    Leave(line);
    // The slot comes back in the colour it recorded (blue, as it was, where the line did not count).
    ASSERT_TRUE(Run(17.5));
    EXPECT_EQ(leftRed->ActiveSelf(), c.FollowsMarkers);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SpecialRunnerContacts,
                         ::testing::Values(SpecialRunnerCase{"Computer", true, false, true},
                                           SpecialRunnerCase{"PlayerSteering", false, false, false},
                                           SpecialRunnerCase{"PlayerOnAutoRun", false, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
