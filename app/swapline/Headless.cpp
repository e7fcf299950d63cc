#include "app/swapline/Headless.h"

#include <optional>

#include "app/core/GameSession.h"
#include "app/qa/BotRun.h"
#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "app/qa/ScriptRunner.h"
#include "app/swapline/ScriptedSession.h"
#include "save/PrefsStore.h"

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
    setup.DataDir = options.DataDir;
    const bool race = setup.Scene == "Level 2";
    setup.Settings = settings;
    bool clockOk = true;
    setup.Now = ClockStart(options, err, clockOk);
    if (!clockOk) return UsageError;
    // A folder that cannot hold the store is the command line's fault, as for a script, and is found
    // before any run.
    if (options.DataDir) {
        PrefsStore::OpenReport opened;
        if (!PrefsStore::Open(*options.DataDir, &opened)) {
            err << "swapline: cannot open the saved progress in " << options.DataDir->string() << " ("
                << opened.Problem << ") (--data-dir)\n";
            return UsageError;
        }
    }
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
        return RunBot(options, settings, out, err);
    }

    ScriptedSession started;
    if (std::optional<int> status = StartScriptedSession(options, settings, in, err, started)) return *status;
    GameSession& session = *started.Session;

    qa::GameDriver driver(session, options.Fps, "Menu");
    qa::Dump dump(session);
    qa::ScriptRunner runner(driver, dump, out, err);
    return runner.Run(started.Script);
}

}  // namespace swapline
