/*
 * Turns the command line into either a filled set of options or an exit code with text to print,
 * and resolves the two options that need more work afterwards, the script's text and the clock's
 * start. The parser binds each option to a field or to a local variable; its validators refuse bad
 * text during the parse, and the locals are moved into optional fields only once the parse has
 * succeeded. A caller therefore parses first, checks whether options came back, and only then
 * reads the script or asks for the clock's start.
 */
#include "app/core/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Clock.h"
#include "save/UpgradeBounds.h"

namespace swapline {

namespace {

// CLI11 validator: a date stamp that ParseStamp accepts.
struct StampValidator : CLI::Validator {
    StampValidator() {
        name_ = "STAMP";
        // CLI11 takes an empty string as a pass and any other string as the error message. The
        // check keeps nothing of the parsed moment; ClockStart parses the same text again.
        func_ = [](const std::string& text) {
            return eng::ParseStamp(text) ? std::string()
                                         : "not a date stamp \"MM/dd/yyyy HH:mm:ss\": " + text;
        };
    }
};

// CLI11 validator: a whole number that fits a seed (CLI11's own conversion would wrap "-1" around
// and clamp what is too large).
CLI::Validator SeedNumber() {
    return CLI::Validator(
        [](const std::string& text) {
            uint64_t value = 0;
            // For an unsigned target from_chars takes neither a sign nor leading spaces, so "-1"
            // and " 7" fail at once. "12x" gives 12 but stops at the x, which the comparison with
            // the text's end catches; 18446744073709551616 is one too large and comes back as an
            // error code.
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
            return whole ? std::string() : "not a whole number from 0 to 18446744073709551615: " + text;
        },
        "");
}

// CLI11 validator: a number from low to high. CLI11's own range lets NaN through (every comparison
// with it is false), and a NaN or an infinity would reach the batch loop's arithmetic.
CLI::Validator NumberFrom(double low, double high, const std::string& range) {
    // The bounds and the wording are captured by value because the check runs during app.parse,
    // long after this function's arguments are gone. The wording appears only in the message, so
    // it must be kept in step with low and high by hand.
    return CLI::Validator(
        [low, high, range](const std::string& text) {
            char* end = nullptr;
            const double value = text.empty() ? 0 : std::strtod(text.c_str(), &end);
            // The empty test comes first because strtod is not called for empty text and end is
            // then still null. "0.5x" fails on the end comparison, while "nan", "inf" and an
            // overflowing "1e999" parse to the end and are stopped by isfinite.
            const bool number = !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
            return number && value >= low && value <= high
                       ? std::string()
                       : "not a number from " + range + ": " + text;
        },
        "");
}

}  // namespace

// Options is set on the last path only; help, version and usage errors return with it empty. The
// parser holds references to the locals and to the fields of options, so these must stay in place
// until the parse is over.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App app{"Swapline: a runner game. Without --headless it opens the game's window."};
    // Has to come before the options are added, since each takes over these defaults when it is
    // created. The help then shows the value a bound variable holds at that moment, such as 60 for
    // --fps.
    app.option_defaults()->always_capture_default();
    // The build gives the version, the changelog's newest entry (cmake/Version.cmake).
    app.set_version_flag("--version", "swapline " SWAPLINE_VERSION, "Print the version and exit");

    // Plain variables stand in for the optional fields, which must stay empty when an option is
    // not given.
    std::string dataDir, now, script, screenshot, settings;
    double bot = 1;
    int speedUpMax = upgrade::SpeedUpMax.First;

    app.add_option("--seed", options.Seed, "Seed of the game's random generator")
        ->check(SeedNumber())
        ->type_name("N");
    // Takes a folder that exists or a path where nothing exists yet; a path that names a regular
    // file is refused. The emptied description keeps the validator's own text out of the help.
    CLI::Option* dataDirOption =
        app.add_option(
               "--data-dir", dataDir,
               "Folder of the saved progress (default: the user's data folder; with --headless a fresh "
               "temporary store deleted at exit)")
            ->check((CLI::ExistingDirectory | CLI::NonexistentPath).description(""))
            ->type_name("DIR");
    CLI::Option* nowOption =
        app.add_option("--now", now, "Start the clock at this local time (default: the local time now)")
            ->check(StampValidator())
            ->type_name("\"MM/dd/yyyy HH:mm:ss\"");
    app.add_option("--fps", options.Fps, "Frames per second of real time")
        ->check(CLI::Range(1, 1000).description(""))
        ->type_name("N");
    // The path is not checked here, so a missing file passes the parse.
    CLI::Option* settingsOption =
        app.add_option("--settings", settings, "The settings file (TOML)")->type_name("FILE");

    // A group is only a heading in the help. It does not tie its options to --headless: --bot
    // without it still parses.
    const std::string headlessGroup = "Headless QA runner";
    app.add_flag("--headless", options.Headless, "Play without a window, from a script of inputs and checks")
        ->group(headlessGroup);
    CLI::Option* scriptOption =
        app.add_option("--script", script, "The QA script to run (\"-\" reads standard input)")
            ->type_name("FILE|-")
            ->group(headlessGroup);
    // The value may be left out, and default_str then supplies it, so a bare --bot passes through
    // the same check as "--bot 1".
    CLI::Option* botOption =
        app.add_option("--bot", bot, "Let the computer player play, with this skill 0..1")
            ->expected(0, 1)
            ->default_str("1")
            ->check(NumberFrom(0.0, 1.0, "0 to 1"))
            ->type_name("[SKILL]")
            ->group(headlessGroup);
    // needs makes --runs without --bot a usage error. Zero runs are accepted.
    app.add_option("--runs", options.Runs, "Runs the computer player plays")
        ->check(CLI::Range(0, 1000000).description(""))
        ->type_name("N")
        ->needs(botOption)
        ->group(headlessGroup);
    app.add_option("--max-seconds", options.MaxSeconds, "Game seconds a computer player's run may last")
        ->check(NumberFrom(0.0, 1e7, "0 to 10000000"))
        ->type_name("SECONDS")
        ->needs(botOption)
        ->group(headlessGroup);
    app.add_flag("--summary", options.Summary,
                 "Report each computer player's run in a few readable lines instead of a JSON line")
        ->needs(botOption)
        ->group(headlessGroup);
    // The match is exact, case included: "level 1" is refused.
    app.add_option("--scene", options.BotScene,
                   "The scene the computer player's runs play: \"Level 1\", or \"Level 2\" for races")
        ->check(CLI::IsMember({"Level 1", "Level 2"}))
        ->type_name("SCENE")
        ->needs(botOption)
        ->group(headlessGroup);
    app.add_option("--hardship", options.Hardship, "The computer's hardship level in races")
        ->check(CLI::IsMember({"Easy", "Medium", "Hard"}))
        ->type_name("Easy|Medium|Hard")
        ->needs(botOption)
        ->group(headlessGroup);
    CLI::Option* speedUpMaxOption =
        app.add_option("--speed-up-max", speedUpMax,
                       "The player's speed-up upgrade (\"SpeedUpMaxNum\") in the computer player's store; on "
                       "\"Hard\" also the computer's ratio limit")
            ->check(CLI::Validator(
                [](const std::string& text) {
                    int value = 0;
                    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                    // The whole text must be used up, so "2.5", which stops at the point, is
                    // refused and not cut to 2.
                    const bool whole =
                        !text.empty() && error == std::errc() && end == text.data() + text.size();
                    return whole && value >= upgrade::SpeedUpMax.First && value <= upgrade::SpeedUpMax.Max
                               ? std::string()
                               : "the speed-up upgrade is a whole number from " +
                                     std::to_string(upgrade::SpeedUpMax.First) + " to " +
                                     std::to_string(upgrade::SpeedUpMax.Max) + ", not " + text;
                },
                ""))
            ->type_name("N")
            ->needs(botOption)
            ->group(headlessGroup);

    const std::string windowGroup = "Window";
    app.add_option("--width", options.Width, "Window width in pixels")
        ->check(CLI::Range(64, 16384).description(""))
        ->type_name("PIXELS")
        ->group(windowGroup);
    app.add_option("--height", options.Height, "Window height in pixels")
        ->check(CLI::Range(64, 16384).description(""))
        ->type_name("PIXELS")
        ->group(windowGroup);
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the screen")->group(windowGroup);
    CLI::Option* screenshotOption =
        app.add_option("--screenshot", screenshot,
                       "Render the frame reached (after --script) to this PNG and exit")
            ->type_name("FILE")
            ->group(windowGroup);

    CommandLine result;
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one; otherwise --help would end as a usage error
        // with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.Output = app.help();
        return result;
    } catch (const CLI::CallForAllHelp&) {
        result.Output = app.help("", CLI::AppFormatMode::All);
        return result;
    } catch (const CLI::CallForVersion& version) {
        result.Output = std::string(version.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& error) {
        // One code for every usage error, in place of the differing codes CLI11 gives its
        // exceptions.
        result.ExitCode = 2;
        result.Error = std::string("swapline: ") + error.what() + "\nRun with --help for the options.\n";
        return result;
    }

    // count tells whether an option was given, which the variable alone cannot: bot holds 1 both
    // for a bare --bot and for none, and speedUpMax holds the first upgrade's value without its
    // option. Only the given ones reach the optional fields.
    if (dataDirOption->count() > 0) options.DataDir = dataDir;
    if (nowOption->count() > 0) options.Now = now;
    if (scriptOption->count() > 0) options.Script = script;
    if (botOption->count() > 0) options.Bot = bot;
    if (speedUpMaxOption->count() > 0) options.SpeedUpMax = speedUpMax;
    if (screenshotOption->count() > 0) options.Screenshot = screenshot;
    if (settingsOption->count() > 0) options.SettingsFile = settings;
    result.Options = std::move(options);
    return result;
}

bool ReadScript(const std::string& where, std::istream& in, std::string& text) {
    if (where == "-") {
        // Reads until the input ends, so a script typed by hand has to be closed before this
        // returns.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }
    std::ifstream file(where, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    // An empty file sets the fail state on content, not on file, so it still counts as read and
    // gives an empty text.
    content << file.rdbuf();
    text = content.str();
    return !file.bad();
}

// An empty result has two meanings, told apart by ok: true when --now was not given, false when
// its stamp did not parse. Options from ParseCommandLine have passed the same ParseStamp already,
// so the error concerns options filled in another way.
std::optional<eng::DateTime> ClockStart(const LaunchOptions& options, std::ostream& err, bool& ok) {
    ok = true;
    if (!options.Now) return std::nullopt;
    std::optional<eng::DateTime> moment = eng::ParseStamp(*options.Now);
    if (!moment) {
        err << "swapline: --now needs a date stamp \"MM/dd/yyyy HH:mm:ss\", not \"" << *options.Now << "\"\n";
        ok = false;
    }
    return moment;
}

}  // namespace swapline
