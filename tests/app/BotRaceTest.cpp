// The computer player's races, scene "Level 2" on the player's side: the batch's store of a player
// further on, and a weaker player getting round to its power-ups later.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/qa/Bot.h"
#include "app/qa/BotRun.h"
#include "save/Keys.h"
#include "tests/app/Swapline.h"
#include "tests/versus/Level2Fixture.h"

namespace swapline::testing {
namespace {

using ::testing::HasSubstr;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

qa::BotRunSetup Race(double skill, uint64_t seed, double seconds) {
    qa::BotRunSetup setup;
    setup.Scene = "Level 2";
    setup.Hardship = "Hard";
    setup.Skill = skill;
    setup.Seed = seed;
    setup.MaxSeconds = seconds;
    return setup;
}

// The upgrade is in the store before the race's scene starts, where the hardship level reads it.
TEST(BotRace, TheSpeedUpUpgradeIsSavedBeforeTheRaceStarts) {
    for (const std::optional<int> upgrade : {std::optional<int>{}, std::optional<int>{6}}) {
        SCOPED_TRACE(upgrade ? *upgrade : 0);
        qa::BotRunSetup setup = Race(1, 1, 1);
        setup.SpeedUpMax = upgrade;
        int seen = 0;
        setup.Prepare = [&seen](qa::GameDriver& driver) {
            seen = driver.Session().Store().GetInt(keys::SpeedUpMaxNum);
        };
        std::string error;
        const std::optional<qa::BotRunResult> run = qa::BotRun::Play(setup, error);
        ASSERT_TRUE(run) << error;
        const int expected = upgrade.value_or(2);  // the first upgrade's value otherwise
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(nlohmann::json::parse(qa::BotRun::RaceLine(0, setup.Hardship, *run))["speedUpMax"],
                  expected);
    }
}

TEST(BotRace, TheCommandLinePassesTheUpgradeToEachRace) {
    const Finished run = RunSwapline({"--headless", "--bot", "--scene", "Level 2", "--hardship", "Hard",
                                      "--speed-up-max", "5", "--runs", "2", "--max-seconds", "6"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u) << run.Out;
    for (const std::string& line : lines) EXPECT_EQ(nlohmann::json::parse(line)["speedUpMax"], 5);
    const Finished wrong = RunSwapline({"--headless", "--bot", "--scene", "Level 2", "--speed-up-max", "7"});
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_THAT(wrong.Err, HasSubstr("a whole number from 2 to 6, not 7"));
    EXPECT_EQ(wrong.Out, "");
}

// Every attack is ready at "GO" (4.8 s), and the pairs stand level then, so an aimed attack is laid
// at once: a player of full skill presses all three within a few seconds, one of skill 0 takes up
// to half a minute for each.
TEST(BotRace, AWeakerPlayerGetsRoundToItsPowerUpsLater) {
    auto attacksPressed = [](double skill) {
        int64_t pressed = 0;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            std::string error;
            const std::optional<qa::BotRunResult> run = qa::BotRun::Play(Race(skill, seed, 9), error);
            EXPECT_TRUE(run) << error;
            if (!run) continue;
            for (const auto& [binding, count] : run->PowerUpsUsed)
                if (binding.find("Stons") != std::string::npos ||
                    binding.find("ColorChanger") != std::string::npos ||
                    binding.find("Bomb") != std::string::npos)
                    pressed += count;
        }
        return pressed;
    };
    EXPECT_EQ(attacksPressed(1), 3 * 6) << "each of the three, in every race";
    EXPECT_LT(attacksPressed(0), 3 * 6 / 2);
}

// Started in the middle of a group, after the player's own swaps, the auto-run can follow the
// group's markers in the wrong order; aimed at a group's first gate, it takes every cube.
class BotAutoRun : public Level2Fixture, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(BotAutoRun, AnAimedAutoRunCostsNoHeart) {
    StartRace("Easy");
    qa::Bot bot(Driver(), 1, GetParam(), qa::BotSide::Of<PlayerSide>());
    int autoRunFrames = 0, heartsLostSteered = 0;
    // Until either side's hearts run out (time stops soon after) or four minutes have passed.
    while (App().Timing().Game < 240 && !FieldBool("SceneManager2.IsGameover") &&
           !FieldBool("SceneManager3.IsGameover")) {
        const int hearts = FieldInt("SceneManager2.Lifes");
        const bool steered = FieldBool("PlayerMovement2.IsOnAutoRun");
        int64_t ran = 0;
        ASSERT_TRUE(bot.Step(1, ran));
        if (!steered) continue;
        ++autoRunFrames;
        heartsLostSteered += hearts - FieldInt("SceneManager2.Lifes");
    }
    EXPECT_GT(autoRunFrames, 15 * 60) << "it pressed the auto-run";
    EXPECT_EQ(heartsLostSteered, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotAutoRun, ::testing::Values(1, 2, 3, 4));

// On "Medium" the computer runs at the fast speed from "GO": a player of full skill chases it with
// the speed button and keeps it within reach of the attacks' zones (12 beyond the own pair), while
// one that never chases (skill 0) lets it run away.
TEST_F(Level2Fixture, AFullSkillPlayerChasesARivalThatRunsAhead) {
    auto greatestLead = [this](double skill) {
        StartRace("Medium");
        // Neither side runs out of hearts, so that only the speeds part the pairs.
        EXPECT_TRUE(SetField("SceneManager2.Lifes", "1000"));
        EXPECT_TRUE(SetField("SceneManager3.Lifes", "1000"));
        qa::Bot bot(Driver(), skill, 1, qa::BotSide::Of<PlayerSide>());
        const eng::Object* rival = Find("BotPair");
        const double start = App().Timing().Game;
        float lead = 0;
        while (rival && App().Timing().Game < start + 60) {
            int64_t ran = 0;
            if (!bot.Step(1, ran)) break;
            if (App().Timing().Game > start + 10) lead = std::max(lead, rival->Position().z);
        }
        return lead;
    };
    EXPECT_LT(greatestLead(1), 12.0f) << "a chaser keeps the rival in reach";
    EXPECT_GT(greatestLead(0), 100.0f) << "the rival runs away from a player who does not chase";
}

// ---- a batch race played again by a script ------------------------------------------------------

const std::vector<std::string> Clock = {"--now", "01/15/2027 10:00:00"};

// The script that replays a batch race line, as docs/qa.md gives it: the batch's store, the line's
// upgrade and hardship, the race's scene, the line's skill and frames, and checks of its outcome.
std::string ReplayScript(const nlohmann::json& line) {
    std::ostringstream script;
    script << "pref int Music 1\npref int Sound 1\n"
           << "pref int SpeedUpMaxNum " << line["speedUpMax"].get<int>() << "\n"
           << "pref int ShildNum 0\npref int ElectricityNum 3\npref int ExtraChanceNum 0\n"
           << "pref int ExteaHeartsNum 0\npref int BombNum 1\npref int ColorInverterNum 1\n"
           << "pref int BumpNum 1\npref int AutorunTime 15\npref int TotalCoins 200\n"
           << "pref int BestScore 30\n"
           << "pref text HardshipLevel " << line["hardship"].get<std::string>() << "\n"
           << "scene \"Level 2\"\n"
           << "bot on " << line["skill"].get<double>() << "\n"
           << "frames " << line["frames"].get<int64_t>() << "\n"
           << "dump\n";
    const std::string winner = line["winner"];
    if (winner == "player") script << "expect texts.EndPanelTitle == \"You Win!\"\n";
    if (winner == "bot") script << "expect texts.EndPanelTitle == \"Bot Win!\"\n";
    script << "expect state.SceneManager2.Score == " << line["playerScore"].get<int>() << "\n"
           << "expect state.SceneManager3.Score == " << line["botScore"].get<int>() << "\n"
           << "expect prefs.TotalCoins == " << 200 + line["coins"].get<int>() << "\n";
    return script.str();
}

// Every line of a batch, replayed by a script under the line's seed, ends the same: the same
// winner (the end panel's title), game seconds, frames, scores and diamonds. `bot on` in the race
// plays the player's side, as the batch does.
TEST(BotRace, AScriptReplaysEachBatchRaceLine) {
    struct Batch {
        std::vector<std::string> Args;  // after --headless --bot
    };
    const Batch batches[] = {
        {{"0.8", "--hardship", "Easy", "--runs", "4", "--seed", "3"}},
        {{"0.5", "--hardship", "Hard", "--speed-up-max", "4", "--runs", "2", "--seed", "11"}},
        {{"1", "--hardship", "Medium", "--seed", "2", "--max-seconds", "8"}},  // cut before its end
    };
    int decided = 0, cut = 0;
    for (const Batch& batch : batches) {
        std::vector<std::string> args = {"--headless", "--bot"};
        args.insert(args.end(), batch.Args.begin(), batch.Args.end());
        args.insert(args.end(), {"--scene", "Level 2"});
        args.insert(args.end(), Clock.begin(), Clock.end());
        const Finished run = RunSwapline(args);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        for (const std::string& text : Lines(run.Out)) {
            SCOPED_TRACE(text);
            const nlohmann::json line = nlohmann::json::parse(text);
            std::vector<std::string> replayArgs = {"--headless", "--seed",
                                                   std::to_string(line["seed"].get<uint64_t>())};
            replayArgs.insert(replayArgs.end(), Clock.begin(), Clock.end());
            replayArgs.insert(replayArgs.end(), {"--script", "-"});
            const Finished replay = RunSwapline(replayArgs, ReplayScript(line));
            EXPECT_EQ(replay.ExitCode, 0) << replay.Err;
            const std::vector<std::string> dumps = Lines(replay.Out);
            ASSERT_EQ(dumps.size(), 1u) << replay.Out;
            const nlohmann::json end = nlohmann::json::parse(dumps[0]);
            const nlohmann::json& texts = end["texts"];
            const std::string title = texts.contains("EndPanelTitle") ? texts["EndPanelTitle"].get<std::string>() : "";
            const std::string winner = title == "You Win!" ? "player" : title == "Bot Win!" ? "bot" : "";
            EXPECT_EQ(winner, line["winner"]);
            EXPECT_EQ(end["frame"], line["frames"]);
            EXPECT_DOUBLE_EQ(std::round(end["time"].get<double>() * 1000) / 1000, line["seconds"].get<double>());
            EXPECT_EQ(end["state"]["SceneManager2"]["Score"], line["playerScore"]);
            EXPECT_EQ(end["state"]["SceneManager3"]["Score"], line["botScore"]);
            EXPECT_EQ(end["prefs"]["TotalCoins"].get<int>() - 200, line["coins"]);
            EXPECT_EQ(end["prefs"]["SpeedUpMaxNum"], line["speedUpMax"]);
            (title.empty() ? cut : decided) += 1;
        }
    }
    // The lines cover both ends of a race: its end panel, and the time limit.
    EXPECT_GT(decided, 0);
    EXPECT_GT(cut, 0);
}

// Each race line counts the hearts both sides lost: the loser's all went (its three and, here, no
// extra hearts in the store), the winner kept some, and the computer's are put down to the attack
// zone its pair was running through.
TEST(BotRace, TheLineCountsTheHeartsEachSideLostAndWhatCostTheComputerItsOwn) {
    int decidedByAttacks = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        qa::BotRunSetup setup = Race(1, seed, 150);
        setup.Hardship = "Easy";
        std::string error;
        const std::optional<qa::BotRunResult> run = qa::BotRun::Play(setup, error);
        ASSERT_TRUE(run) << error;
        const nlohmann::json line = nlohmann::json::parse(qa::BotRun::RaceLine(0, setup.Hardship, *run));
        const nlohmann::json& bot = line["botHeartsLost"];
        const int botLost = bot["colorChanger"].get<int>() + bot["bomb"].get<int>() + bot["stones"].get<int>() +
                            bot["none"].get<int>();
        const int playerLost = line["playerHeartsLost"];
        if (line["winner"] == "player") {
            EXPECT_EQ(botLost, 3);
            EXPECT_LT(playerLost, 3);
            if (bot["none"].get<int>() < botLost) ++decidedByAttacks;
        } else if (line["winner"] == "bot") {
            EXPECT_EQ(playerLost, 3);
            EXPECT_LT(botLost, 3);
        } else {
            EXPECT_LT(botLost, 3);
            EXPECT_LT(playerLost, 3);
        }
    }
    EXPECT_GT(decidedByAttacks, 0);
}

}  // namespace
}  // namespace swapline::testing
