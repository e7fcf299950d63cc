#pragma once
// Runs a parsed QA script on a driver: each command in turn, `dump` lines to `out`, failures (a
// check that did not hold, a command the game refused) to `err` as "line N: ...". A failure does
// not stop the script; once the game has quit, the rest of it is skipped.
//
// After `bot on`, the computer player (seeded from the session's seed) plays the frames of every
// `run` and `frames` command until `bot off`, on the side that each scene has for a player (the
// player's side of the race in "Level 2"); the other commands act as they do without it.
//
// Exit status: 0 when every command was done and every expect held, 1 otherwise. (Script errors,
// status 2, are found by ParseScript before anything runs.)

#include <memory>
#include <ostream>

#include "app/qa/Bot.h"
#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "app/qa/Script.h"

namespace swapline::qa {

// The checks of ParseScript against the session's game: its scenes and its class-wide fields.
ScriptCheck CheckAgainst(GameSession& session);

class ScriptRunner {
public:
    ScriptRunner(GameDriver& driver, Dump& dump, std::ostream& out, std::ostream& err);
    ~ScriptRunner();

    int Run(const Script& script);
    int Failures() const { return failures_; }

private:
    Result Execute(const Command& command);
    Result Frames(int64_t count);
    void Fail(const Command& command, const std::string& why);

    GameDriver& driver_;
    Dump& dump_;
    std::ostream& out_;
    std::ostream& err_;
    int failures_ = 0;
    std::unique_ptr<Bot> bot_;
};

}  // namespace swapline::qa
