/*
 * Hands a link to the page's openLink and reports its answer; without a page object or that
 * function, Open returns false.
 */
#include "platform/web/WebLinkOpener.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, swapline_open_link, (const char* url), {
    const href = UTF8ToString(url);
    const page = Module.swaplinePage;
    return page && page.openLink ? (page.openLink(href) ? 1 : 0) : 0;
});
// clang-format on

namespace eng::web {

bool WebLinkOpener::Open(const std::string& url) { return swapline_open_link(url.c_str()) != 0; }

}  // namespace eng::web
