/*
 * Passes gift codes out to the page's script and queues the verdicts that come back, so asking
 * never waits for the server and the shop polls for answers in order of arrival.
 */
#include "platform/web/WebGiftCodes.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "menu/GiftCode.h"

// clang-format off
EM_JS(void, swapline_page_redeem, (const char* code), {
    if (Module.swaplinePage) Module.swaplinePage.redeem(UTF8ToString(code));
});
// clang-format on

namespace eng::web {

void WebGiftCodes::Ask(std::string_view code) {
    // UTF8ToString reads up to a terminating zero, which a string_view need not have.
    const std::string text(code);
    swapline_page_redeem(text.c_str());
}

std::optional<WebGiftCodes::Answer> WebGiftCodes::Take() {
    if (answers_.empty()) return std::nullopt;
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void WebGiftCodes::Answered(std::string_view code, std::string_view verdict, int grant) {
    Answer answer;
    answer.Code = std::string(code);
    const auto& grants = swapline::GiftCode::Grants;
    // A "valid" verdict with a grant missing from Grants matches no branch: it is queued with What
    // left at its default, and no grant is set.
    if (verdict == "valid" && std::find(grants.begin(), grants.end(), grant) != grants.end()) {
        answer.What = Verdict::Valid;
        answer.Grant = grant;
    } else if (verdict == "invalid") {
        answer.What = Verdict::Invalid;
    } else if (verdict == "busy") {
        answer.What = Verdict::Busy;
    }
    answers_.push_back(std::move(answer));
}

}  // namespace eng::web
