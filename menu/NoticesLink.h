#pragma once
// The page with the game's terms and the notices of the works it carries (the font, the libraries):
// the copyright file as the build ships it. The build names it (SWAPLINE_NOTICES_PAGE): on the
// desktop the installed file:///usr/share/doc/swapline/copyright (under the install prefix), in the
// browser copyright.html beside the game's page. It is the build's own address, not a setting, so it
// goes to the opener as it is.

#include <string_view>

namespace swapline {

class NoticesLink {
public:
    static std::string_view Page();
    // Opens the page with the application's opener; false (and one line in the log) when nothing
    // could open it.
    static bool Open();
};

}  // namespace swapline
