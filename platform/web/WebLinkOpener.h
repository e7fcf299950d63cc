#pragma once
// Opens the game's links (the store page, the invite) in a new tab of the browser. A tab opened
// outside the touch that asked for it can be blocked; the page then shows the link for the player
// to open with a tap of their own (page.js).

#include <string>

#include "platform/Url.h"

namespace eng::web {

class WebLinkOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace eng::web
