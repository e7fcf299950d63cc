/*
 * Carries out the commands of a parsed script on the game driver and turns the outcome into an
 * exit status. Run hands them one at a time to Execute, which answers with a Result; Run then
 * decides whether that counts as a failure. While a bot exists, run and frames commands are played
 * through it instead of the driver. Execute relies on the ranges and the optional point checked by
 * ParseScript, so commands built in another way must keep the same rules.
 */
#include "app/qa/ScriptRunner.h"

#include <cmath>

#include "app/qa/Expect.h"

namespace swapline::qa {

// The scene check captures the session by reference, so the returned ScriptCheck must not be used
// after the session is gone.
ScriptCheck CheckAgainst(GameSession& session) {
    ScriptCheck check;
    check.SceneExists = [&session](std::string_view name) { return session.App().HasScene(name); };
    check.FieldProblem = ClassFieldProblem;
    return check;
}

ScriptRunner::ScriptRunner(GameDriver& driver, Dump& dump, std::ostream& out, std::ostream& err)
    : driver_(driver), dump_(dump), out_(out), err_(err) {}

ScriptRunner::~ScriptRunner() = default;

// The bot is called directly, so the scene is ensured here first, and a failure to do so is
// returned before a frame is played.
Result ScriptRunner::Frames(int64_t count) {
    if (!bot_) return driver_.Frames(count);
    if (Result r = driver_.EnsureScene(); !r) return r;
    return bot_->Play(count);
}

void ScriptRunner::Fail(const Command& command, const std::string& why) {
    ++failures_;
    err_ << "line " << command.Line << ": " << command.Text << ": " << why << '\n';
    err_.flush();
}

// Reports trouble through the Result and leaves counting and printing to Run.
Result ScriptRunner::Execute(const Command& c) {
    switch (c.Kind) {
        case CommandKind::Scene:
            return driver_.LoadScene(c.Name);
        case CommandKind::Run:
            if (!bot_) return driver_.Run(c.Number);
            // The frames that GameDriver::Run would play.
            return Frames(static_cast<int64_t>(std::ceil(c.Number * driver_.Fps() - 1e-6)));
        case CommandKind::Frames:
            return Frames(c.Count);
        case CommandKind::Tap:
            return c.X ? driver_.Tap(*c.X, *c.Y) : driver_.Tap();
        case CommandKind::TouchDown:
            // X and Y are read without a test, because a parsed touch down has both.
            return driver_.TouchDown(static_cast<int>(c.Count), *c.X, *c.Y);
        case CommandKind::TouchUp:
            return driver_.TouchUp(static_cast<int>(c.Count));
        case CommandKind::Press:
            return driver_.Press(c.Name, c.Value);
        case CommandKind::Hold:
            return driver_.Hold(c.Name, c.Value);
        case CommandKind::Release:
            return driver_.Release(c.Name);
        case CommandKind::Type:
            return driver_.Type(c.Name, c.Value);
        case CommandKind::PrefInt:
            return driver_.SetPref(c.Name, static_cast<int32_t>(c.Number));
        case CommandKind::PrefText:
            return driver_.SetPref(c.Name, std::string_view(c.Value));
        case CommandKind::Set:
            return driver_.SetField(c.Name, c.Value);
        case CommandKind::ClockMove:
            return driver_.MoveClock(c.Number);
        case CommandKind::ClockSet:
            return driver_.SetClock(c.Moment);
        case CommandKind::Dump: {
            if (Result r = driver_.EnsureScene(); !r) return r;
            // Flushed at once: a line on the output is the acknowledgement of what came before it.
            out_ << dump_.TakeLine() << '\n';
            out_.flush();
            return Result::Done();
        }
        case CommandKind::Expect: {
            // The scene must be there before the dump is read, or there is nothing loaded to
            // compare with.
            if (Result r = driver_.EnsureScene(); !r) return r;
            const ExpectResult check = Evaluate(dump_.Peek(), c.Name, c.Op, c.Value);
            if (check.Held) return Result::Done();
            // The command as written gives the path and the expected value.
            std::string why = "actual " + check.Actual;
            if (!check.Why.empty()) why += " (" + check.Why + ")";
            return Result::Fail(why);
        }
        case CommandKind::AdsFill:
            return driver_.SetAdFill(c.Count != 0);
        case CommandKind::AdsShow:
            return driver_.SetAdShowWorks(c.Count != 0);
        case CommandKind::AdsClose:
            return driver_.CloseAdVideo();
        case CommandKind::AdsAuto:
            return driver_.SetAdAutoClose(c.Count != 0);
        case CommandKind::BotOn:
            // A second "bot on" keeps the running bot and changes its skill; the seed is used
            // again only after "bot off" has removed it.
            if (bot_)
                bot_->SetSkill(c.Number);
            else
                bot_ = std::make_unique<Bot>(driver_, c.Number, driver_.Session().Seed());
            return Result::Done();
        case CommandKind::BotOff: {
            if (!bot_) return Result::Done();
            // The result is taken before the reset destroys the bot. Even if Stop fails, the bot
            // is gone and the failure is passed on.
            Result lifted = bot_->Stop();
            bot_.reset();
            return lifted;
        }
    }
    return Result::Fail("unknown command");
}

// Does not look at script.Errors, so the caller has to check Ok() first. failures_ is not reset,
// so a second call on the same runner adds to the earlier count.
int ScriptRunner::Run(const Script& script) {
    const std::vector<Command>& commands = script.Commands;
    for (size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        const Result result = Execute(command);
        // Quitting is the game's own end, not a failure: what follows has no game to act on.
        if (driver_.App().QuitRequested()) {
            if (i + 1 < commands.size())
                err_ << "line " << command.Line << ": the game has quit; the rest of the script is skipped\n";
            break;
        }
        if (!result) Fail(command, result.Error);
    }
    // The game starts even when the script never needed a scene.
    if (!driver_.App().QuitRequested())
        if (Result result = driver_.EnsureScene(); !result) {
            ++failures_;
            err_ << result.Error << '\n';
        }
    return failures_ > 0 ? 1 : 0;
}

}  // namespace swapline::qa
