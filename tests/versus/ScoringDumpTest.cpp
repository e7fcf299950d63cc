// The state dump of scene "Level 2" shows both sides' collisions and activations: the class-wide
// fields of both slot classes and both activations, the computer's gauge, and which boost buttons
// can be pressed, as they change.
#include <gtest/gtest.h>

#include <string>

#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

// Runs the race for real and compares the JSON that Dump() returns with the names and values
// expected of both sides. The first test reads the dump two frames after loading, so it sees
// starting values. The second lets the computer's gauge fill and hands the player a cube, then
// checks that the dump has followed both.
class ScoringDump : public ScoringFixture {
protected:
    // The dump's entry for the named button; null when the dump lists no such button.
    static qa::Json ButtonNamed(const qa::Json& dump, std::string_view name) {
        for (const qa::Json& button : dump["buttons"])
            if (button["name"] == name) return button;
        // Becomes a JSON null, so a caller can tell a missing button by is_null() before reading
        // its fields.
        return nullptr;
    }
};

TEST_F(ScoringDump, ListsBothSidesCollisionsAndActivations) {
    StartRace("Medium");
    const qa::Json state = Dump()["state"];
    for (const char* field : {"IsBlinking", "ExtraCubeCounter", "OrangeScore", "CanActivePurple", "CanActiveBlack",
                              "CanActiveGreen", "BoostButtons"})
        EXPECT_TRUE(state["PlayerCollisions2"].contains(field)) << field;
    for (const char* field : {"IsBlinking", "ExtraCubeCounter", "OrangeScore"})
        EXPECT_TRUE(state["PlayerCollisions3"].contains(field)) << field;
    for (const char* field : {"ScoreRatio", "SpeedSliderAmount", "IsSpeedingUp", "IsInFastRun", "FillStep",
                              "ScoreRatio_Max", "SpeedSlider", "ExtraHearts", "Shields"})
        EXPECT_TRUE(state["Activations2"].contains(field)) << field;
    for (const char* field :
         {"ScoreRatio2", "IsSpeedingUp", "IsInFastRun", "BotSliderFillAmount", "ScoreRatio_Max2", "FillStep2"})
        EXPECT_TRUE(state["Activations3"].contains(field)) << field;
    EXPECT_FALSE(state["Activations3"].contains("SpeedSliderAmount")) << "the computer's fill is its own";
    EXPECT_EQ(state["Activations3"]["ScoreRatio_Max2"], 2);
    // The countdown is still running and no cube has been taken, so no boost is ready yet.
    EXPECT_EQ(state["PlayerCollisions2"]["BoostButtons"], qa::Json::parse("[false, false, false]"));
    EXPECT_TRUE(state.contains("CubeAdderController"));
}

TEST_F(ScoringDump, FollowsTheBotsGaugeAndTheUnlockedButtons) {
    StartRace("Hard");
    ASSERT_TRUE(Run(CountdownSeconds + 2));
    // One short of 70, so the single right cube handed over below makes the score reach it.
    ASSERT_TRUE(SetField("SceneManager2.Score", "69"));
    // Class-wide, so this one assignment holds for the left and the right slot alike.
    PlayerCollisions2::CanActivePurple = false;
    // Called directly, so the cube needs no collider and no frame has to pass.
    left2->TrueCollision(Cube("Red Cube"));

    // Kept in a named value because bot below is a reference into it.
    const qa::Json dump = Dump();
    const qa::Json& bot = dump["state"]["Activations3"];
    // 20 ticks of 0.005 make 0.1, so the bound of 0.09 leaves room for a tick falling outside the
    // two seconds.
    EXPECT_GT(bot["BotSliderFillAmount"].get<float>(), 0.09f) << "about 20 ticks of 0.005";
    // No frame runs between the dump and this line, so the live field still holds the dumped
    // amount.
    EXPECT_FLOAT_EQ(bot["BotSliderFillAmount"].get<float>(), activations3->BotSliderFillAmount);
    EXPECT_EQ(bot["IsSpeedingUp"], true);
    EXPECT_EQ(dump["state"]["PlayerCollisions2"]["BoostButtons"], qa::Json::parse("[false, true, false]"));
    EXPECT_EQ(dump["state"]["PowerUpController"]["ActiveGrayPlayer"], true);
    const qa::Json gray = ButtonNamed(dump, "GrayBtn");
    ASSERT_FALSE(gray.is_null()) << "the boost buttons are drawn";
    EXPECT_EQ(gray["interactable"], true);
    EXPECT_EQ(ButtonNamed(dump, "PinkBtn")["interactable"], false);
}

}  // namespace
}  // namespace swapline::testing
