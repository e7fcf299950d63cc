#pragma once
// The game as a QA script drives it, started the same way by --headless and by --screenshot: the
// script read (a file, or standard input for "-"), a session on the options' data folder, seed and
// clock, with the scripted ad service the script's `ads` commands steer, and the script parsed
// against that session (its scenes and class-wide fields). The first scene waits for the script:
// commands before it (prefs, fields, the clock) set up what the scene reads when it starts.

#include <istream>
#include <memory>
#include <optional>
#include <ostream>

#include "app/core/GameSession.h"
#include "app/core/LaunchOptions.h"
#include "app/qa/Script.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "save/BuildSettings.h"

namespace swapline {

struct ScriptedSession {
    eng::ScriptedRewardedVideoService Ads;  // outlives the session, which holds it
    std::unique_ptr<GameSession> Session;
    qa::Script Script;
};

// Starts it into `started`; on a problem writes it to err and returns the exit status (2: usage or
// script error), else nothing. A data folder that cannot keep progress is said on err and goes on.
std::optional<int> StartScriptedSession(const LaunchOptions& options, const BuildSettings& settings,
                                        std::istream& in, std::ostream& err, ScriptedSession& started);

}  // namespace swapline
