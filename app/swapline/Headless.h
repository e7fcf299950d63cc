#pragma once
// swapline --headless: the game without a window, driven by a QA script, or played by the computer
// player (--bot: one JSON line per run, see app/qa/BotRun.h).

#include <istream>
#include <ostream>
#include <string>

#include "app/core/LaunchOptions.h"
#include "save/BuildSettings.h"

namespace swapline {

// Runs the script of the options (or none) and returns the exit status: 0 when every expect held,
// 1 when a check or a command failed, 2 for a usage or script error (before anything ran).
int RunHeadless(const LaunchOptions& options, const BuildSettings& settings, std::istream& in,
                std::ostream& out, std::ostream& err);

}  // namespace swapline
