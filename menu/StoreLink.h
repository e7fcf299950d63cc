#pragma once
// The game's page in the app store, and the page a player shares with a friend.
//
// The store page opens as the deep link SCHEME://details?id=APP_ID, both from the build settings
// ([store] scheme, app_id). A desktop with nothing that handles the scheme gets the game's web page
// ([store] web_page) instead, never an error. Every URL is checked before it is opened and opened
// without a shell (eng::OpenUrl). Settings that give no usable URL open nothing and log one line.

#include <string>

#include "save/BuildSettings.h"

namespace swapline {

class StoreLink {
public:
    // The deep link, or empty when the scheme or the application id is unusable.
    static std::string DeepLink(const StoreSettings& store);
    // A mail to a friend with the game's web page in it, or empty without a web page.
    static std::string ShareLink(const StoreSettings& store);

    // Open the store page (falling back to the web page), or the share mail (falling back to the
    // web page). True when something was opened.
    static bool OpenStorePage(const StoreSettings& store);
    static bool OpenSharePage(const StoreSettings& store);

private:
    static bool OpenWebPage(const StoreSettings& store);
};

}  // namespace swapline
