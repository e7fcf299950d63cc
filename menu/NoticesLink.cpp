/*
 * Hands the page address fixed at build time to the application's opener and logs a refusal;
 * without that address the build stops.
 */
#include "menu/NoticesLink.h"

#include <string>

#include "platform/Application.h"
#include "platform/Log.h"

#ifndef SWAPLINE_NOTICES_PAGE
#error "The build names the notices page (SWAPLINE_NOTICES_PAGE)"
#endif

namespace swapline {

std::string_view NoticesLink::Page() { return SWAPLINE_NOTICES_PAGE; }

bool NoticesLink::Open() {
    const std::string page(Page());
    if (eng::Application::Current().Urls().Open(page)) return true;
    eng::Log::Write("Notices: nothing could open " + page);
    return false;
}

}  // namespace swapline
