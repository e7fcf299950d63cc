#pragma once
// Gift codes for the browser version, checked by the site's server: the site never carries the
// key (anyone can read a page's files), so a code goes to the page (page.js: POST redeem), and the
// page hands the server's answer back (Answered, from swapline_gift_code_answer). Answers wait
// here until the shop takes them on a frame.

#include <deque>

#include "menu/RemoteGiftCodes.h"

namespace eng::web {

class WebGiftCodes : public swapline::RemoteGiftCodes {
public:
    void Ask(std::string_view code) override;
    std::optional<Answer> Take() override;

    // The page's answer: verdict "valid" (with the grant), "invalid", "busy" or anything else
    // (nothing decided).
    void Answered(std::string_view code, std::string_view verdict, int grant);

private:
    std::deque<Answer> answers_;
};

}  // namespace eng::web
