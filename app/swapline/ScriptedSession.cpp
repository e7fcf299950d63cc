/*
 * Reads the script text, creates the session, then parses the text against it; the parse comes
 * last because its checks need a live game. The first failure returns 2 and skips the later steps.
 * On success the caller finds the session and script in `started`.
 */
#include "app/swapline/ScriptedSession.h"

#include <string>

#include "app/qa/ScriptRunner.h"

namespace swapline {

std::optional<int> StartScriptedSession(const LaunchOptions& options, const BuildSettings& settings,
                                        std::istream& in, std::ostream& err, ScriptedSession& started) {
    constexpr int UsageError = 2;
    std::string scriptText;
    // With no script option the text stays empty and is still parsed below.
    if (options.Script && !ReadScript(*options.Script, in, scriptText)) {
        err << "swapline: cannot read the script " << *options.Script << '\n';
        return UsageError;
    }

    SessionConfig config;
    config.DataDir = options.DataDir;
    // A script given a folder reads or keeps what is saved there: without it the run means nothing.
    config.StoreRequired = options.DataDir.has_value();
    config.Seed = options.Seed;
    bool clockOk = true;
    config.Now = ClockStart(options, err, clockOk);
    if (!clockOk) return UsageError;
    config.Settings = settings;
    // This points into `started`, so `started` must stay in place while the session lives.
    config.Ads = &started.Ads;
    config.FirstScene.clear();
    std::string error;
    started.Session = GameSession::Create(config, error);
    if (!started.Session) {
        err << "swapline: " << error << " (--data-dir)\n";
        return UsageError;
    }
    if (!started.Session->StoreNotice().empty()) err << "swapline: " << started.Session->StoreNotice() << '\n';

    started.Script = qa::ParseScript(scriptText, qa::CheckAgainst(*started.Session));
    if (!started.Script.Ok()) {
        // Standard input has no file name to put before its errors.
        const std::string name = options.Script && *options.Script != "-" ? *options.Script : "the script";
        for (const std::string& line : started.Script.Errors) err << name << ": " << line << '\n';
        return UsageError;
    }
    return std::nullopt;
}

}  // namespace swapline
