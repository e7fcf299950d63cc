// The shared sequence of group templates: both tracks lay the same template at the same group
// position, however far one side is ahead; each side's list loses its front ten at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/versus/Level2Fixture.h"
#include "versus/MultiPlayerController.h"
#include "versus/Spawner2.h"
#include "versus/Spawner3.h"

namespace swapline::testing {
namespace {

class MultiPlayerControllerTest : public Level2Fixture {
protected:
    // "red group 7" -> 7.
    static int IndexOf(const std::string& name) { return std::stoi(name.substr(name.rfind(' ') + 1)); }
    static bool IsRed(const std::string& name) { return name.rfind("red", 0) == 0; }
};

TEST_F(MultiPlayerControllerTest, GroupKUsesTheSameTemplateOnBothTracksWhenOneSideIsFarAhead) {
    StartRunning("Easy");
    // The computer races ahead while the player's track crawls; neither runs out of hearts.
    ASSERT_TRUE(SetField("SceneManager2.Lifes", "100000"));
    ASSERT_TRUE(SetField("SceneManager3.Lifes", "100000"));
    ASSERT_TRUE(SetField("CameraController3.speed", "0.24"));
    ASSERT_TRUE(SetField("CameraController2.speed", "-0.06"));
    eng::Object& environment = Named("EnvironmentParent");
    TrackLog player(PlayerSide::TrackX), bot(BotSide::TrackX);
    player.Record(environment);
    bot.Record(environment);
    for (int frame = 0; frame < 60 * 80; ++frame) {
        ASSERT_TRUE(Frames(1));
        player.Record(environment);
        bot.Record(environment);
    }
    // Both lists have lost their fronts by now, the computer's many times.
    ASSERT_GT(bot.Groups.size(), player.Groups.size() + 20);
    ASSERT_GT(player.Groups.size(), 11u);
    for (size_t k = 0; k < player.Groups.size(); ++k)
        EXPECT_EQ(IndexOf(player.Groups[k].Name), IndexOf(bot.Groups[k].Name)) << "group " << k;
    // Each side alternates its colours from its own start.
    for (const TrackLog* track : {&player, &bot})
        for (size_t k = 1; k < track->Groups.size(); ++k)
            EXPECT_NE(IsRed(track->Groups[k].Name), IsRed(track->Groups[k - 1].Name)) << "group " << k;
}

TEST_F(MultiPlayerControllerTest, TheFirstBatchLaysBothFirstStretchesAndTheSixthGroupAsksForTheNext) {
    StartRace();
    ASSERT_TRUE(Frames(1));
    auto& spawner2 = OnController<Spawner2>("GameController2");
    auto& spawner3 = OnController<Spawner3>("GameController3");
    EXPECT_EQ(spawner2.SavedIndexes2.size(), 5u);
    EXPECT_EQ(spawner2.SavedIndexes2, spawner3.SavedIndexes3);
    // Five track slots each: five groups, or fewer when double groups were drawn.
    EXPECT_GE(spawner2.LineGPCounter, 3);
    EXPECT_LE(spawner2.LineGPCounter, 5);
    EXPECT_EQ(spawner2.LineGPCounter, spawner3.LineGPCounter);
    // The player's track runs on; its next groups need more entries, which reach both lists.
    ASSERT_TRUE(Run(CountdownSeconds + 6));
    EXPECT_GT(spawner2.LineGPCounter, 5);
    EXPECT_EQ(spawner2.SavedIndexes2.size(), spawner3.SavedIndexes3.size());
}

TEST_F(MultiPlayerControllerTest, ASideThatPlacedElevenDropsTenAtTheNextDeliveryAndGoesOnAtPositionOne) {
    StartRace();
    ASSERT_TRUE(Frames(1));
    auto& spawner3 = OnController<Spawner3>("GameController3");
    spawner3.SavedIndexes3 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2};
    spawner3.LineGPCounter = 11;
    const std::array<int, 5> batch{7, 7, 8, 8, 9};
    spawner3.SetIndexes(batch.data(), 5);
    EXPECT_EQ(spawner3.LineGPCounter, 1);
    EXPECT_EQ(spawner3.SavedIndexes3, (std::vector<int>{10, 11, 12, 13, 2, 7, 7, 8, 8, 9}));
    // At ten placed nothing is dropped yet.
    spawner3.LineGPCounter = 10;
    spawner3.SetIndexes(batch.data(), 5);
    EXPECT_EQ(spawner3.LineGPCounter, 10);
    EXPECT_EQ(spawner3.SavedIndexes3.size(), 15u);
}

TEST_F(MultiPlayerControllerTest, IndexesRunFromZeroToThirteenAndNeverZeroOrOneAfterZeroOrOne) {
    StartRace();
    ASSERT_TRUE(Frames(1));
    auto& maker = Found(Named("MultiPlayerController").Get<MultiPlayerController>(), "no index maker");
    auto& spawner2 = OnController<Spawner2>("GameController2");
    std::vector<int> drawn;
    for (int batch = 0; batch < 400; ++batch) {
        maker.MakeIndexArray();
        drawn.insert(drawn.end(), maker.Indexes.begin(), maker.Indexes.end());
    }
    EXPECT_EQ(spawner2.SavedIndexes2.size(), 5u + drawn.size());
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), 0);
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 13);
    for (size_t i = 1; i < drawn.size(); ++i) {
        if (drawn[i - 1] <= 1) {
            EXPECT_GT(drawn[i], 1) << "draw " << i << " follows " << drawn[i - 1];
        }
    }
}

}  // namespace
}  // namespace swapline::testing
