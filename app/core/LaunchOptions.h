#pragma once
// Every option of the swapline executable, for the window and for --headless alike, and the one
// parser of the command line. Front ends read the fields; nothing else parses argv.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Clock.h"

namespace swapline {

struct LaunchOptions {
    // Headless: play from a script without a window.
    bool Headless = false;
    uint64_t Seed = 1;
    // The prefs store's folder; none: the user's data folder for the window, a fresh temporary
    // store deleted at exit for --headless (so that headless runs repeat).
    std::optional<std::filesystem::path> DataDir;
    // The clock's start, "MM/dd/yyyy HH:mm:ss" (checked by the parser); none: the local time.
    std::optional<std::string> Now;
    int Fps = 60;
    // A QA script to run; "-" reads it from standard input.
    std::optional<std::string> Script;
    // The computer player's skill, 0..1 (1 when --bot is given bare).
    std::optional<double> Bot;
    int Runs = 1;             // bot runs to play
    double MaxSeconds = 600;  // game seconds a bot run may last
    bool Summary = false;     // a bot run's report in a few lines for a person instead of JSON
    // The scene the bot's runs play ("Level 1", or "Level 2" for races against the computer's pair)
    // and, in races, the computer's hardship level.
    std::string BotScene = "Level 1";
    std::string Hardship = "Medium";
    // The player's saved "SpeedUpMaxNum" in the bot's store (2..6; none: the first upgrade's value),
    // for runs and races of a player who has bought speed-up upgrades. On "Hard" it is also the
    // computer's ratio limit.
    std::optional<int> SpeedUpMax;
    // Render the frame reached to this PNG and exit (the window's screenshot mode).
    std::optional<std::filesystem::path> Screenshot;
    std::optional<std::filesystem::path> SettingsFile;
    // The window.
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
};

// What the command line asks for: options to start with, or an exit (after --help, or for a usage
// error) with the text to print.
struct CommandLine {
    std::optional<LaunchOptions> Options;  // set: start the game with these
    int ExitCode = 0;                      // otherwise: 0 after --help, 2 for a usage error
    std::string Output;                    // for standard output (the help)
    std::string Error;                     // for standard error (what is wrong, and how to get help)
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// Reads a script: from `in` when where is "-", else from that file. False when it cannot be read.
bool ReadScript(const std::string& where, std::istream& in, std::string& text);

// The moment --now gives, if any. A stamp that does not parse is reported on err and leaves ok false.
std::optional<eng::DateTime> ClockStart(const LaunchOptions& options, std::ostream& err, bool& ok);

}  // namespace swapline
