/*
 * Builds the links for the store page and for a share mail out of the build settings, and hands
 * them to eng::OpenUrl. The two builders return an empty string when their settings do not pass,
 * and the open calls read empty as a link to skip. Both open calls then fall back to the web page,
 * so true means that one of the two attempts succeeded. No state is kept between calls.
 */
#include "menu/StoreLink.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Url.h"

namespace swapline {

namespace {

const std::vector<std::string> WebSchemes{"https", "http"};
constexpr std::string_view ShareSubject = "Swapline";
constexpr std::string_view ShareText = "Swap the runners with me in Swapline: ";

// An application id is dotted words of letters, digits and underscores ("org.example.swapline"), so
// it cannot carry anything else into the link.
bool IsApplicationId(std::string_view id) {
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        // The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte
        // can be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}

// Percent-encoding for a mailto field: everything but the unreserved characters.
std::string Encode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // The high four bits pick the first digit and the low four the second: ':' is 0x3A, so
            // 3 and 10 give "%3A".
            out += '%';
            out += Hex[u >> 4];
            out += Hex[u & 15];
        }
    }
    return out;
}

}  // namespace

std::string StoreLink::DeepLink(const StoreSettings& store) {
    if (!IsApplicationId(store.AppId)) return {};
    std::string url = store.Scheme + "://details?id=" + store.AppId;
    if (!eng::CheckUrl(url, {store.Scheme}).Ok) return {};
    return url;
}

std::string StoreLink::ShareLink(const StoreSettings& store) {
    if (!eng::CheckUrl(store.WebPage, WebSchemes).Ok) return {};
    // The page address is encoded with the text, so a '&' or '?' in it stays part of the body and
    // cannot begin another mail field.
    return "mailto:?subject=" + Encode(ShareSubject) +
           "&body=" + Encode(std::string(ShareText) + store.WebPage);
}

bool StoreLink::OpenWebPage(const StoreSettings& store) {
    if (store.WebPage.empty()) {
        eng::Log::Write("Store link: no web page is set ([store] web_page); nothing to open");
        return false;
    }
    return eng::OpenUrl(store.WebPage, WebSchemes);
}

bool StoreLink::OpenStorePage(const StoreSettings& store) {
    const std::string deepLink = DeepLink(store);
    // An empty link and a failed open end the same way, at the web page.
    if (!deepLink.empty() && eng::OpenUrl(deepLink, {store.Scheme})) return true;
    return OpenWebPage(store);
}

bool StoreLink::OpenSharePage(const StoreSettings& store) {
    const std::string share = ShareLink(store);
    if (!share.empty() && eng::OpenUrl(share, {"mailto"})) return true;
    return OpenWebPage(store);
}

}  // namespace swapline
