#pragma once
// One run of the computer player, as `swapline --headless --bot` plays each of its runs: a fresh
// session (its own temporary store, or one in a given folder, and seed), scene "Level 1" from its start to its end (the
// results shown, every continue declined) or to a limit of game time, frames of 1/60 s played as
// fast as the machine allows.
//
// The store is the one a player has after the menu's first start (music and sound on, the
// upgrades' first values, 200 diamonds), with a best score of PresetBestScore: no help page opens
// and the run begins with the first stretch instead of the tutorial.
//
// What the run reports:
//   score        SceneManager.Score at the end,
//   maxScore     the run's best score: SceneManager.MaxScore, or the score when it is higher (a run
//                cut at the time limit has not yet folded its score into MaxScore),
//   seconds      game seconds played,
//   milestones   the milestone scores reached, in order, each once for each milestone array (after
//                an orange fight the next array's scores follow),
//   coins        diamonds the run earned (the saved total at the end less the one at the start),
//   objectsPeak  the most live objects seen, looked at after every step of the bot (every frame
//                but the first of a tap's or a press's two).
//
//     BotRunSetup setup;
//     setup.Seed = 7;
//     std::string error;
//     std::optional<BotRunResult> run = BotRun::Play(setup, error);
//     std::cout << BotRun::Line(0, *run) << '\n';

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/qa/Bot.h"
#include "app/qa/GameDriver.h"
#include "platform/Clock.h"
#include "save/BuildSettings.h"

namespace swapline::qa {

struct BotRunSetup {
    double Skill = 1;
    uint64_t Seed = 1;
    double MaxSeconds = 600;           // of game time
    std::optional<eng::DateTime> Now;  // the clock's start; none: the local time
    BuildSettings Settings;
    int BestScore = 30;
    // The scene: "Level 1", or "Level 2" for a race against the computer's pair of this hardship
    // level ("Easy", "Medium", "Hard"), the bot playing the player's side.
    std::string Scene = "Level 1";
    std::string Hardship = "Medium";
    // The player's "SpeedUpMaxNum" (the speed-up upgrade bought); none: the first upgrade's value.
    std::optional<int> SpeedUpMax;
    // The store's folder, kept after the run (set up as above, so that what the run saves can be
    // checked or the run killed); none: a fresh temporary store. A folder whose store cannot be
    // opened fails the run.
    std::optional<std::filesystem::path> DataDir;
    // Called after the store is set up and before the scene loads: a test's changes to the store or
    // to class-wide fields go here.
    std::function<void(GameDriver&)> Prepare;
};

struct BotRunResult {
    int Score = 0;
    int MaxScore = 0;
    double Seconds = 0;
    std::vector<int> Milestones;
    int Coins = 0;
    int64_t ObjectsPeak = 0;
    bool Ended = false;   // the results were shown (otherwise the time limit cut the run)
    Bot::Counts Actions;  // what the bot did
    // A race's: who won ("player", "bot", or "" when the time limit cut it), both sides' scores at the
    // end, and the power-ups the bot used, by their button's binding.
    std::string Winner;
    int PlayerScore = 0;
    int BotScore = 0;
    int SpeedUpMax = 0;  // the player's "SpeedUpMaxNum" in the run's store
    // What replays it: the seed and the skill it was played with, and the frames it took (a script
    // that sets up the same store and scene plays them with `bot on SKILL` and `frames N`).
    uint64_t Seed = 0;
    double Skill = 0;
    int64_t Frames = 0;
    std::vector<std::pair<std::string, int64_t>> PowerUpsUsed;
    // The hearts each side lost in the race (a saved extra heart counts for the side that spent it).
    // The computer's are told by what its pair was running through: an attack's zone reaching from
    // 3 ahead of the pair to HeartCauseReach behind it (a lane marker the colour changer turned
    // misleads the pair until the group's next marker), or none.
    struct HeartsLost {
        int ColorChanger = 0;
        int Bomb = 0;
        int Stones = 0;
        int None = 0;
    };
    static constexpr float HeartCauseReach = 20;
    HeartsLost BotHeartsLost;
    int PlayerHeartsLost = 0;
};

class BotRun {
public:
    static constexpr int Fps = 60;

    // Plays the run; none, with the reason, when the game cannot start.
    static std::optional<BotRunResult> Play(const BotRunSetup& setup, std::string& error);
    // The run's JSON line:
    // {"run":i,"score":…,"maxScore":…,"seconds":…,"milestones":[…],"coins":…,"objectsPeak":…}
    static std::string Line(int64_t run, const BotRunResult& result);
    // The same for a person, a few lines ending in a newline:
    //   Run 1 (seed 1): scene "Level 1", the results shown after 153 s of play
    //     score       500 (best of the run 500)
    //     milestones  30, 70, 200, 500
    //     diamonds    +740
    static std::string Summary(int64_t run, uint64_t seed, const BotRunResult& result);
    // A race's JSON line:
    // {"run":i,"seed":…,"skill":…,"hardship":…,"speedUpMax":…,"winner":"player"|"bot"|"","playerScore":…,
    //  "botScore":…,"seconds":…,"frames":…,"coins":…,"powerUps":{"pink":…,"gray":…,"black":…,"stones":…,
    //  "colorChanger":…,"bomb":…,"autoRun":…},"botHeartsLost":{"colorChanger":…,"bomb":…,"stones":…,
    //  "none":…},"playerHeartsLost":…}
    static std::string RaceLine(int64_t run, const std::string& hardship, const BotRunResult& result);
};

}  // namespace swapline::qa
