/*
 * Plays one run of the game with the bot from an empty session to a filled result, and turns such
 * results into text or JSON lines. Play fills the store, loads the scene, then alternates between
 * looking at the game and stepping the bot until the results panel is drawn, time runs out or the
 * game quits. Two helpers look once per pass and keep what they saw last, so they report changes:
 * milestones in a single run, lost hearts in a race. Scores and hearts come from static members of
 * the scene managers, so they are read while the session still exists. The formatting functions
 * only read a finished result.
 */
#include "app/qa/BotRun.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/core/GameSession.h"
#include "app/qa/Dump.h"
#include "menu/ControllVariables.h"
#include "platform/World.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "run/HeldUpgrades.h"
#include "run/SceneManager.h"
#include "save/Keys.h"
#include "versus/SceneManager2.h"
#include "versus/SceneManager3.h"

namespace swapline::qa {

namespace {

// The menu's first start writes these (MenuSceneManager, ControllVariables), in this order.
void SetUpStore(PrefsStore& store, int bestScore) {
    using CV = ControllVariables;
    store.SetInt(keys::Music, 1);
    store.SetInt(keys::Sound, 1);
    store.SetInt(keys::SpeedUpMaxNum, CV::SpeedUpMaxNum_Min);
    store.SetInt(keys::ShildNum, CV::ShildNum_Min);
    store.SetInt(keys::ElectricityNum, CV::ElectricityNum_Min);
    store.SetInt(keys::ExtraChanceNum, CV::ExtraChanceNum_Min);
    store.SetInt(keys::ExteaHeartsNum, CV::ExtraHeartsNum_Min);
    store.SetInt(keys::BombNum, CV::BombNum_Min);
    store.SetInt(keys::ColorInverterNum, CV::ColorInverterNum_Min);
    store.SetInt(keys::BumpNum, CV::BumpNum_Min);
    store.SetInt(keys::AutorunTime, CV::AutorunTime_Min);
    store.SetInt(keys::TotalCoins, CV::CoinNum_Min);
    store.SetInt(keys::BestScore, bestScore);
}

// Appends each milestone of the array in force that the score has reached and that is not yet
// listed for that array.
class MilestoneLog {
public:
    // Picks up where the last look stopped, so a score that jumps past several limits lists them
    // all at once: with limits 10, 25, 50 and a score of 30 it appends 10 and 25, then nothing
    // more until 50.
    void Look(std::vector<int>& out) {
        const SceneManager::Limits& limits = SceneManager::ScoreLimitations.Get();
        if (limits != limits_) {
            limits_ = limits;
            // The count belongs to the old array; kept, it would skip the first entries of the new
            // one.
            reached_ = 0;
        }
        const int score = SceneManager::Score;
        // The size test comes first so that the index stays in range once the whole array has been
        // reached.
        while (reached_ < static_cast<int>(limits_.size()) && score >= limits_[static_cast<size_t>(reached_)])
            out.push_back(limits_[static_cast<size_t>(reached_++)]);
    }

private:
    SceneManager::Limits limits_{};
    int reached_ = 0;
};

// Counts the hearts both sides of a race lose, looked at after every step, and tells the
// computer's by the attack zone its pair is running through.
class HeartWatch {
public:
    // Needs the scene loaded, since it finds its objects by name. Remembering here gives the first
    // Look a baseline, so the starting hearts are not taken for a loss.
    explicit HeartWatch(eng::World& world)
        : environment_(world.Find("EnvironmentParent")), botPair_(world.Find("BotPair")) {
        Remember();
    }

    void Look(BotRunResult& run) {
        // A gain is clamped to zero and counts as no loss.
        const int extraSpent = std::max(extraHearts_ - HeldUpgrades<PlayerSide>::ExtraHearts(), 0);
        // Both sides' losses draw on the same extra-heart counter, so a drop goes to the side
        // whose Lifes is 0, the player first. Lifes falling from 3 to 1 counts 2; Lifes staying at
        // 0 while the extra hearts go from 2 to 1 counts 1.
        const int player = std::max(player_ - SceneManager2::Lifes, 0) + (SceneManager2::Lifes == 0 ? extraSpent : 0);
        const int bot = std::max(bot_ - SceneManager3::Lifes, 0) +
                        (SceneManager3::Lifes == 0 && SceneManager2::Lifes != 0 ? extraSpent : 0);
        run.PlayerHeartsLost += player;
        if (bot > 0) Cause(run.BotHeartsLost) += bot;
        Remember();
    }

private:
    void Remember() {
        player_ = SceneManager2::Lifes;
        bot_ = SceneManager3::Lifes;
        extraHearts_ = HeldUpgrades<PlayerSide>::ExtraHearts();
    }

    // Returns a reference into lost, so the caller adds to the chosen counter directly. When zones
    // overlap, one cause gets the whole loss: color changer before bomb before stones.
    int& Cause(BotRunResult::HeartsLost& lost) const {
        const eng::Object* environment = environment_.Get();
        const eng::Object* pair = botPair_.Get();
        if (!environment || !pair) return lost.None;
        const float pairZ = pair->Position().z;
        bool changer = false, bomb = false, stones = false;
        for (const eng::Object* child : environment->Children()) {
            const float z = child->Position().z;
            // The window runs from HeartCauseReach behind the pair to 3 ahead of it. With the pair
            // at 10, a zone at 12 counts and one at 14 does not.
            if (z > pairZ + 3 || z < pairZ - BotRunResult::HeartCauseReach) continue;
            changer = changer || child->CompareTag("Color Changer");
            bomb = bomb || child->CompareTag("Bomb Area");
            stones = stones || child->CompareTag("Stones");
        }
        return changer ? lost.ColorChanger : bomb ? lost.Bomb : stones ? lost.Stones : lost.None;
    }

    eng::Handle<eng::Object> environment_;
    eng::Handle<eng::Object> botPair_;
    int player_ = 0;
    int bot_ = 0;
    int extraHearts_ = 0;
};

}  // namespace

std::optional<BotRunResult> BotRun::Play(const BotRunSetup& setup, std::string& error) {
    // The runs decline every video; the scripted service answers the requests that a game over makes.
    eng::ScriptedRewardedVideoService ads;
    SessionConfig config;
    config.Seed = setup.Seed;
    config.DataDir = setup.DataDir;
    config.StoreRequired = setup.DataDir.has_value();
    config.Now = setup.Now;
    config.Settings = setup.Settings;
    // The service is declared before the session and so destroyed after it, which keeps this
    // pointer valid for the session's whole life.
    config.Ads = &ads;
    config.FirstScene.clear();
    std::unique_ptr<GameSession> session = GameSession::Create(config, error);
    if (!session) return std::nullopt;

    SetUpStore(session->Store(), setup.BestScore);
    // Must follow SetUpStore, which writes the minimum to the same key.
    if (setup.SpeedUpMax) session->Store().SetInt(keys::SpeedUpMaxNum, *setup.SpeedUpMax);
    const bool race = setup.Scene == RaceScene;
    // The menu writes the chosen level before it opens the race.
    if (race) session->Store().SetString(keys::HardshipLevel, setup.Hardship);
    GameDriver driver(*session, Fps, setup.Scene);
    // Runs after the default values are stored and before the scene loads, so what it changes in
    // the store stands when the scene starts.
    if (setup.Prepare) setup.Prepare(driver);
    if (Result r = driver.LoadScene(setup.Scene); !r) {
        error = r.Error;
        return std::nullopt;
    }
    // Read after the set-up and the load, so that the result's Coins holds only what the run
    // itself gained or spent.
    const int coinsBefore = session->Store().GetInt(keys::TotalCoins);

    eng::Application& app = session->App();
    eng::World& world = app.GetWorld();
    const eng::Handle<eng::Object> results = world.FindIncludingHidden("GameoverPanel");
    Bot bot(driver, setup.Skill, setup.Seed, BotSide::ForScene(setup.Scene));
    BotRunResult run;
    MilestoneLog milestones;
    // Time stands still while a panel holds it; a run that stays so for as long again as it may last
    // is over too.
    const double maxSeconds = std::max(setup.MaxSeconds, 0.0);
    // Counts frames, which go on while game time stands still. A MaxSeconds of 90 allows 190
    // seconds' worth of frames.
    const int64_t frameLimit = static_cast<int64_t>(std::ceil(maxSeconds * Fps)) * 2 + 10 * Fps;
    int64_t frames = 0;
    std::optional<HeartWatch> hearts;
    if (race) hearts.emplace(world);
    for (;;) {
        // The looks come before both time and panel checks, so what the last step changed is still
        // counted when the loop ends there.
        if (hearts) hearts->Look(run);
        run.ObjectsPeak = std::max(run.ObjectsPeak, static_cast<int64_t>(world.LiveObjectCount()));
        if (!race) milestones.Look(run.Milestones);
        const eng::Object* panel = results.Get();
        if (panel && eng::IsDrawn(*panel)) {
            run.Ended = true;
            break;
        }
        // The small tolerance stops a sum of frame times that lands just under the limit from
        // costing a further step.
        if (app.Timing().Game >= maxSeconds - 1e-9 || frames >= frameLimit) break;
        int64_t ran = 0;
        if (!bot.Step(std::numeric_limits<int64_t>::max(), ran)) break;  // the game has quit
        frames += ran;
    }

    if (race) {
        run.PlayerScore = SceneManager2::Score;
        run.BotScore = SceneManager3::Score;
        run.Score = run.PlayerScore;
        // MaxScore may trail the present score; with 40 and 55 the result is 55.
        run.MaxScore = std::max<int>(SceneManager2::MaxScore, SceneManager2::Score);
        // Who won, as the end panel's title tells the player.
        const eng::Object* title = world.FindIncludingHidden("EndPanelTitle");
        const eng::Text* text = title ? title->Get<eng::Text>() : nullptr;
        // A race cut short gets no winner assigned, and a title with other words gives an empty
        // one.
        if (run.Ended && text) run.Winner = text->Content == "You Win!" ? "player" : text->Content == "Bot Win!" ? "bot" : "";
    } else {
        run.Score = SceneManager::Score;
        run.MaxScore = std::max<int>(SceneManager::MaxScore, SceneManager::Score);
    }
    // Read back from the store, so the value is reported even when the setup left it to the
    // default.
    run.SpeedUpMax = session->Store().GetInt(keys::SpeedUpMaxNum);
    run.Seed = setup.Seed;
    // The bot's own value, clamped to 0..1: a setup of 1.4 is reported as 1.
    run.Skill = bot.Skill();
    run.Frames = frames;
    run.Seconds = std::round(app.Timing().Game * 1000) / 1000;
    run.Coins = session->Store().GetInt(keys::TotalCoins) - coinsBefore;
    run.Actions = bot.Done();
    // In a race the bot plays this same side, so its press counts stand in the order of these
    // power-ups and can be paired by index.
    const BotSide side = BotSide::Of<PlayerSide>();
    if (race)
        for (size_t i = 0; i < side.PowerUps.size() && i < run.Actions.PowerUps.size(); ++i)
            run.PowerUpsUsed.emplace_back(side.PowerUps[i].Binding, run.Actions.PowerUps[i]);
    return run;
}

std::string BotRun::Summary(int64_t run, uint64_t seed, const BotRunResult& result) {
    std::ostringstream text;
    // The run index counts from 0 and is shown from 1; the JSON lines write it unchanged.
    text << "Run " << run + 1 << " (seed " << seed << "): scene \"Level 1\", "
         << (result.Ended ? "the results shown after " : "cut after ") << std::lround(result.Seconds)
         << " s of play\n";
    text << "  score       " << result.Score << " (best of the run " << result.MaxScore << ")\n";
    text << "  milestones  ";
    if (result.Milestones.empty()) text << "none";
    for (size_t i = 0; i < result.Milestones.size(); ++i) text << (i ? ", " : "") << result.Milestones[i];
    // A negative number prints its own sign, so only zero and gains need the plus.
    text << "\n  diamonds    " << (result.Coins >= 0 ? "+" : "") << result.Coins << '\n';
    return text.str();
}

std::string BotRun::Line(int64_t run, const BotRunResult& result) {
    Json line = Json::object();
    line["run"] = run;
    line["score"] = result.Score;
    line["maxScore"] = result.MaxScore;
    line["seconds"] = result.Seconds;
    line["milestones"] = result.Milestones;
    line["coins"] = result.Coins;
    line["objectsPeak"] = result.ObjectsPeak;
    return Dump::ToLine(line);
}

std::string BotRun::RaceLine(int64_t run, const std::string& hardship, const BotRunResult& result) {
    Json line = Json::object();
    line["run"] = run;
    // What a script needs to play the race again (docs/qa.md, "Computer player").
    line["seed"] = result.Seed;
    line["skill"] = result.Skill;
    line["hardship"] = hardship;
    line["speedUpMax"] = result.SpeedUpMax;
    line["winner"] = result.Winner;
    line["playerScore"] = result.PlayerScore;
    line["botScore"] = result.BotScore;
    line["seconds"] = result.Seconds;
    line["frames"] = result.Frames;
    line["coins"] = result.Coins;
    // The power-ups by their buttons' names in the game's words.
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"PowerUpController.OnClick_PinkPlayerBtn", "pink"},
        {"PowerUpController.OnClick_GrayPlayerBtn", "gray"},
        {"PowerUpController.OnClick_BlackPlayerBtn", "black"},
        {"PowerUpController.OnClick_StonsBtn", "stones"},
        {"PowerUpController.OnClick_ColorChangerBtn", "colorChanger"},
        {"PowerUpController.OnClick_BombBtn", "bomb"},
        {"PowerUpController.OnClick_AutoRun", "autoRun"},
    };
    Json used = Json::object();
    // Only bindings listed in Names are written; three presses of the bomb button become "bomb":
    // 3. A power-up without a count gets no key, and the object is written even when empty.
    for (const auto& [binding, name] : Names)
        for (const auto& [pressed, count] : result.PowerUpsUsed)
            if (pressed == binding) used[std::string(name)] = count;
    line["powerUps"] = used;
    const BotRunResult::HeartsLost& bot = result.BotHeartsLost;
    line["botHeartsLost"] = {
        {"colorChanger", bot.ColorChanger}, {"bomb", bot.Bomb}, {"stones", bot.Stones}, {"none", bot.None}};
    line["playerHeartsLost"] = result.PlayerHeartsLost;
    return Dump::ToLine(line);
}

}  // namespace swapline::qa
