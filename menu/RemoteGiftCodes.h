#pragma once
// Gift codes checked elsewhere: a build that must not hold the key (the browser version, whose
// files anyone can read) asks the site's server, which holds it. The front end installs one; the
// shop asks it only when the settings give no key of their own, and reads the answer on a later
// frame. Which codes a store has used stays the store's: the server tells only whether a code is
// genuine, and what it grants.

#include <optional>
#include <string>
#include <string_view>

namespace swapline {

class RemoteGiftCodes {
public:
    enum class Verdict {
        Valid,      // genuine: Grant diamonds
        Invalid,    // not a code
        Busy,       // too many tries from here for now: nothing decided
        Unchecked,  // no one to ask (no server that checks codes, no network): nothing decided
    };
    struct Answer {
        std::string Code;
        Verdict What = Verdict::Unchecked;
        int Grant = 0;
    };

    virtual ~RemoteGiftCodes() = default;
    // Hands a code over; its answer comes later through Take.
    virtual void Ask(std::string_view code) = 0;
    // The oldest answer not yet taken, if any.
    virtual std::optional<Answer> Take() = 0;

    // The front end's checker, or null (the desktop: the key is in the settings or nowhere).
    static RemoteGiftCodes* Installed();
    static void Install(RemoteGiftCodes* checker);
};

}  // namespace swapline
