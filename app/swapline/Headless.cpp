#include "app/swapline/Headless.h"

#include <optional>

#include "app/core/GameSession.h"
#include "app/qa/BotRun.h"
#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "app/qa/Script.h"
#include "app/qa/ScriptRunner.h"
#include "platform/ads/ScriptedRewardedVideoService.h"

namespace swapline {

namespace {
constexpr int UsageError = 2;
// --bot: the computer player's runs, one JSON line each, run i with the seed S + i.
int RunBot(const LaunchOptions& options, const BuildSettings& settings, std::ostream& out,
           std::ostream& err) {
    qa::BotRunSetup setup;
    setup.Skill = *options.Bot;
    setup.MaxSeconds = options.MaxSeconds;
    setup.Scene = options.BotScene;
    setup.Hardship = options.Hardship;
    setup.SpeedUpMax = options.SpeedUpMax;
    const bool race = setup.Scene == "Level 2";
    setup.Settings = settings;
    bool clockOk = true;
    setup.Now = ClockStart(options, err, clockOk);
    if (!clockOk) return UsageError;
    for (int i = 0; i < options.Runs; ++i) {
        setup.Seed = options.Seed + static_cast<uint64_t>(i);
        std::string error;
        std::optional<qa::BotRunResult> run = qa::BotRun::Play(setup, error);
        if (!run) {
            err << "swapline: " << error << '\n';
            return 1;
        }
        // Flushed at once, so a long batch shows its runs as they end.
        if (race)
            out << qa::BotRun::RaceLine(i, setup.Hardship, *run) << '\n';
        else if (options.Summary)
            out << qa::BotRun::Summary(i, setup.Seed, *run);
        else
            out << qa::BotRun::Line(i, *run) << '\n';
        out.flush();
    }
    return 0;
}

}  // namespace

int RunHeadless(const LaunchOptions& options, const BuildSettings& settings, std::istream& in,
                std::ostream& out, std::ostream& err) {
    // Options of other front ends.
    if (options.Screenshot) {
        err << "swapline: --screenshot renders the window; it does not go with --headless\n";
        return UsageError;
    }

    if (options.Bot) {
        if (options.Script) {
            err << "swapline: --bot plays runs of its own and takes no --script (a script starts the "
                   "computer player with `bot on`)\n";
            return UsageError;
        }
        if (options.DataDir) {
            err << "swapline: --data-dir does not go with --bot (each run has a fresh store of its own)\n";
            return UsageError;
        }
        return RunBot(options, settings, out, err);
    }

    std::string scriptText;
    if (options.Script && !ReadScript(*options.Script, in, scriptText)) {
        err << "swapline: cannot read the script " << *options.Script << '\n';
        return UsageError;
    }

    SessionConfig config;
    config.DataDir = options.DataDir;
    // A script given a folder reads or keeps what is saved there: without it the run means nothing.
    config.StoreRequired = options.DataDir.has_value();
    config.Seed = options.Seed;
    bool clockOk = true;
    config.Now = ClockStart(options, err, clockOk);
    if (!clockOk) return UsageError;
    config.Settings = settings;
    // The script's `ads` commands steer this service; it outlives the session.
    eng::ScriptedRewardedVideoService ads;
    config.Ads = &ads;
    // The first scene waits for the script: commands before it (prefs, fields, the clock) set up
    // what the scene reads when it starts, and a `scene` command there replaces it.
    config.FirstScene.clear();
    std::string error;
    std::unique_ptr<GameSession> session = GameSession::Create(config, error);
    if (!session) {
        err << "swapline: " << error << " (--data-dir)\n";
        return UsageError;
    }
    if (!session->KeepsProgress()) err << "swapline: " << session->StoreProblem() << '\n';

    const qa::Script script = qa::ParseScript(scriptText, qa::CheckAgainst(*session));
    if (!script.Ok()) {
        const std::string name = options.Script && *options.Script != "-" ? *options.Script : "the script";
        for (const std::string& line : script.Errors) err << name << ": " << line << '\n';
        return UsageError;
    }

    qa::GameDriver driver(*session, options.Fps, "Menu");
    qa::Dump dump(*session);
    qa::ScriptRunner runner(driver, dump, out, err);
    return runner.Run(script);
}

}  // namespace swapline
