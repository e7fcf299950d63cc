// The command line on any arguments: it starts the game or exits with the help (0) or a usage error
// (2) and a message, never anything else; and what it starts with is within every option's range:
// no NaN, no infinity, no number outside what --help gives.

#include <cmath>
#include <string>
#include <vector>

#include "app/core/LaunchOptions.h"
#include "platform/Clock.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

}  // namespace

int CommandLine(const uint8_t* data, size_t size) {
    // The arguments, separated by NUL bytes as the kernel hands them over.
    std::vector<std::string> args{"swapline"};
    std::string arg;
    for (const char c : AsText(data, size)) {
        if (c == '\0') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += c;
        }
    }
    if (!arg.empty()) args.push_back(arg);
    if (args.size() > 64) return 0;
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    const swapline::CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!line.Options) {
        Check(line.ExitCode == 0 || line.ExitCode == 2, "an exit that is neither the help nor a usage error");
        Check(line.ExitCode == 0 ? !line.Output.empty() : !line.Error.empty(), "an exit without its text");
        return 0;
    }
    Check(line.ExitCode == 0 && line.Error.empty(), "options to start with, and an error");
    const LaunchOptions& o = *line.Options;
    Check(!o.Bot || Within(*o.Bot, 0, 1), "a skill outside 0..1");
    Check(Within(o.MaxSeconds, 0, 1e7), "a time limit outside 0..10000000");
    Check(o.Fps >= 1 && o.Fps <= 1000, "frames per second outside 1..1000");
    Check(o.Runs >= 0 && o.Runs <= 1000000, "runs outside 0..1000000");
    Check(o.Width >= 64 && o.Width <= 16384 && o.Height >= 64 && o.Height <= 16384, "a window outside 64..16384");
    Check(!o.SpeedUpMax || (*o.SpeedUpMax >= 2 && *o.SpeedUpMax <= 6), "a speed-up upgrade outside 2..6");
    Check(!o.Now || eng::ParseStamp(*o.Now).has_value(), "a clock start that is no stamp");
    Check(o.BotScene == "Level 1" || o.BotScene == "Level 2", "a scene of no batch");
    Check(o.Hardship == "Easy" || o.Hardship == "Medium" || o.Hardship == "Hard", "no hardship level");
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(CommandLine)
#endif
