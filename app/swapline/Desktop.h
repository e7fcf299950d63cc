#pragma once
// The game in a window (the default front end) and its screenshot mode.
//
// RunDesktop opens the portrait window and plays: the frame loop feeds the window's events to the
// engine as fingers, runs one engine frame per displayed frame with the real frame time (vsync, or
// capped at --fps without it), mixes the sound and draws. The saved progress is in --data-dir or
// the user's data folder.
//
// RunScreenshot plays the --script (like --headless, without a window on screen), draws the frame
// it reached at the canvas's full 1080x1920 into a PNG and exits: 0 when the script held and the
// picture was written, 1 when a check failed or the picture could not be made, 2 for usage errors.

#include <istream>
#include <ostream>

#include "app/core/LaunchOptions.h"
#include "save/BuildSettings.h"

namespace swapline {

int RunDesktop(const LaunchOptions& options, const BuildSettings& settings);
int RunScreenshot(const LaunchOptions& options, const BuildSettings& settings, std::istream& in,
                  std::ostream& out, std::ostream& err);

}  // namespace swapline
