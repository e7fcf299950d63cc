// The game's executable: reads the command line and the settings, then starts a front end.
#include <cstdio>
#include <iostream>

#include "app/core/LaunchOptions.h"
#include "app/swapline/Desktop.h"
#include "app/swapline/Headless.h"
#include "save/BuildSettings.h"

int main(int argc, char** argv) {
    using namespace swapline;
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.Options) {
        std::fputs(commandLine.Output.c_str(), stdout);
        std::fputs(commandLine.Error.c_str(), stderr);
        return commandLine.ExitCode;
    }
    const LaunchOptions& options = *commandLine.Options;

    const SettingsResult settings = LoadBuildSettings(options.SettingsFile);
    if (!settings) {
        // One problem a line, each naming the file, the line and the key.
        std::fprintf(stderr, "swapline: the settings cannot be used:\n%s\n", settings.Error.c_str());
        return 2;
    }

    if (options.Headless) return RunHeadless(options, *settings.Settings, std::cin, std::cout, std::cerr);
    if (options.Screenshot) return RunScreenshot(options, *settings.Settings, std::cin, std::cout, std::cerr);
    return RunDesktop(options, *settings.Settings);
}
