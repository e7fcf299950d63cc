// The game's executable: reads the command line and the settings, then starts a front end. Built
// twice: as the game's command, without the window (a window or screenshot start goes on in the
// window's program, see WindowProgram.h), and as that program, with it.
#include <cstdio>
#include <iostream>

#include "app/core/LaunchOptions.h"
#include "app/swapline/Headless.h"
#include "app/swapline/WindowProgram.h"
#include "save/BuildSettings.h"
#if SWAPLINE_HAVE_SDL
#include "app/swapline/Desktop.h"
#endif

int main(int argc, char** argv) {
    using namespace swapline;
#if SWAPLINE_HAVE_SDL
    // What the command set for this program only; before any thread reads the environment.
    RestoreTunables();
#endif
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.Options) {
        std::fputs(commandLine.Output.c_str(), stdout);
        std::fputs(commandLine.Error.c_str(), stderr);
        return commandLine.ExitCode;
    }
    const LaunchOptions& options = *commandLine.Options;
#if !SWAPLINE_HAVE_SDL
    if (!options.Headless) return RunWindowProgram(argv);
#endif

    const SettingsResult settings = LoadBuildSettings(options.SettingsFile);
    if (!settings) {
        // One problem a line, each naming the file, the line and the key.
        std::fprintf(stderr, "swapline: the settings cannot be used:\n%s\n", settings.Error.c_str());
        return 2;
    }

    if (options.Headless) return RunHeadless(options, *settings.Settings, std::cin, std::cout, std::cerr);
#if SWAPLINE_HAVE_SDL
    if (options.Screenshot) return RunScreenshot(options, *settings.Settings, std::cin, std::cout, std::cerr);
    return RunDesktop(options, *settings.Settings);
#else
    return 1;  // not reached: a start with a window went on in the window's program
#endif
}
