/*
 * Checks a URL's form and scheme and, if it passes, hands it to the application's opener. OpenUrl
 * runs CheckUrl first, so a refused URL reaches no opener and its reason goes to the log. The
 * desktop opener starts a child process and blocks until it has ended; the recording one keeps the
 * text and answers with a preset value.
 */
#include "platform/Url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/Application.h"
#include "platform/Log.h"

// POSIX leaves this declaration to the program; posix_spawnp needs it to give the child our
// environment.
extern char** environ;

namespace eng {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
    // may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The host of "//[user@]host[:port][/path][?query][#fragment]", or "" when there is none.
std::string_view WebHost(std::string_view rest) {
    if (rest.substr(0, 2) != "//") return {};
    std::string_view authority = rest.substr(2);
    // Cut at the path, query or fragment first, so that an '@' or ':' further on is not taken for
    // a user or port: "//user@host:80/a@b" gives "user@host:80", then "host:80", then "host".
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Colons inside brackets belong to the host. Without a closing bracket, npos + 1 wraps to 0
    // and the host comes out empty, which CheckUrl refuses.
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}
}  // namespace

UrlCheck CheckUrl(std::string_view url, const std::vector<std::string>& allowedSchemes) {
    if (url.empty()) return {false, "empty URL"};
    if (url.size() > 2048) return {false, "URL longer than 2048 characters"};
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return {false, "URL holds a space or control character"};
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {false, "URL has no scheme"};
    std::string_view scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {false, "scheme must start with a letter"};
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {false, "scheme holds a character that is not allowed"};
    std::string lowered = Lower(scheme);
    bool allowed = std::any_of(allowedSchemes.begin(), allowedSchemes.end(),
                               [&](const std::string& s) { return Lower(s) == lowered; });
    if (!allowed) return {false, "scheme '" + lowered + "' is not allowed"};
    std::string_view rest = url.substr(colon + 1);
    if (rest.empty()) return {false, "URL has nothing after its scheme"};
    // Other schemes need no host; for them any text after the colon will do.
    if ((lowered == "http" || lowered == "https") && WebHost(rest).empty())
        return {false, "web address needs //host"};
    return {true, ""};
}

bool DesktopUrlOpener::Open(const std::string& url) {
    // argv is built by hand: the URL is one argument and no shell sees it.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Waiting also reaps the child. Only a normal exit with status 0 counts as opened.
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RecordingUrlOpener::Open(const std::string& url) {
    // Recorded even when Accept is false, so a refused attempt shows up too.
    Opened.push_back(url);
    return Accept;
}

bool OpenUrl(std::string_view url, const std::vector<std::string>& allowedSchemes) {
    UrlCheck check = CheckUrl(url, allowedSchemes);
    if (!check.Ok) {
        Log::Write("not opening URL: " + check.Reason);
        return false;
    }
    return Application::Current().Urls().Open(std::string(url));
}

}  // namespace eng
