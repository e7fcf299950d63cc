#pragma once
// Runs a parsed QA script on a driver: each command in turn, `dump` lines to `out`, failures (a
// check that did not hold, a command the game refused) to `err` as "line N: ...". A failure does
// not stop the script; once the game has quit, the rest of it is skipped.
//
// Exit status: 0 when every command was done and every expect held, 1 otherwise. (Script errors,
// status 2, are found by ParseScript before anything runs.)

#include <ostream>

#include "app/qa/Dump.h"
#include "app/qa/GameDriver.h"
#include "app/qa/Script.h"

namespace swapline::qa {

// The checks of ParseScript against the session's game: its scenes and its class-wide fields.
ScriptCheck CheckAgainst(GameSession& session);

class ScriptRunner {
public:
    ScriptRunner(GameDriver& driver, Dump& dump, std::ostream& out, std::ostream& err);

    int Run(const Script& script);
    int Failures() const { return failures_; }

private:
    Result Execute(const Command& command);
    void Fail(const Command& command, const std::string& why);

    GameDriver& driver_;
    Dump& dump_;
    std::ostream& out_;
    std::ostream& err_;
    int failures_ = 0;
};

}  // namespace swapline::qa
