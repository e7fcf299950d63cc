#pragma once
// Opening a URL. Only a well-formed URL of an allowed scheme is opened, and it
// is handed to the desktop's opener as one argument, never through a shell.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct UrlCheck {
    bool Ok = false;
    std::string Reason;  // why it was refused
};

// Checks the form: scheme ":" rest, scheme of letters, digits, "+", "-", "."
// starting with a letter and in the allowed list (case-insensitive), no
// whitespace or control characters, no more than 2048 characters; http(s)
// needs "//" and a host (not empty once a user and a port are taken off).
UrlCheck CheckUrl(std::string_view url, const std::vector<std::string>& allowedSchemes);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns false when nothing could handle the URL.
    virtual bool Open(const std::string& url) = 0;
};

// Runs xdg-open with the URL as its only argument (posix_spawn, no shell) and
// waits for its verdict.
class DesktopUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

// Remembers what it was asked to open (headless runs and tests).
class RecordingUrlOpener : public UrlOpener {
public:
    bool Accept = true;  // whether a handler "exists"
    std::vector<std::string> Opened;
    bool Open(const std::string& url) override;
};

// Facade: checks the URL against the allowed schemes and opens it with the
// application's opener. Returns whether it was opened; a refusal is logged.
bool OpenUrl(std::string_view url, const std::vector<std::string>& allowedSchemes);

}  // namespace eng
