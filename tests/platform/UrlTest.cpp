// Opening links: only a well-formed URL of an allowed scheme gets through.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Url.h"

namespace eng {
namespace {

// Feeds a table of addresses to CheckUrl and compares the verdict and the reason with what each
// row expects. The two OpenUrl tests then go one step further, with an Application whose Links is
// a recording opener, so they see which addresses reach it and no browser is started. Both parts
// share this list of allowed schemes, written in lower case.
const std::vector<std::string> WebAndMail{"https", "http", "mailto"};

struct UrlCase {
    std::string Url;
    bool Ok;
};
// Control bytes written as escapes and a long address shortened, so that the case prints on one line.
std::ostream& operator<<(std::ostream& out, const UrlCase& c) {
    // The 2050-byte case in the table prints its first 60 bytes, the closing quote and then "
    // (2050 bytes)".
    constexpr size_t Shown = 60;
    static constexpr char Hex[] = "0123456789abcdef";
    out << '"';
    for (size_t i = 0; i < c.Url.size() && i < Shown; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative, pass the test below 0x20
        // and give a negative index into Hex.
        const auto byte = static_cast<unsigned char>(c.Url[i]);
        if (byte < 0x20 || byte == 0x7f)
            out << "\\x" << Hex[byte >> 4] << Hex[byte & 15];
        else
            out << c.Url[i];
    }
    out << '"';
    if (c.Url.size() > Shown) out << " (" << c.Url.size() << " bytes)";
    return out;
}

class UrlForm : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlForm, IsCheckedBeforeItIsOpened) {
    const UrlCase& c = GetParam();
    const UrlCheck check = CheckUrl(c.Url, WebAndMail);
    EXPECT_EQ(check.Ok, c.Ok) << check.Reason;
    // Checked in both directions: an accepted address must also leave the reason empty.
    EXPECT_EQ(check.Reason.empty(), c.Ok);  // a refusal always says why
}

// The NUL case gives its length, 20 characters of address plus NUL and x, because a plain literal
// would end at the NUL and become a valid address.
INSTANTIATE_TEST_SUITE_P(
    Table, UrlForm,
    ::testing::Values(UrlCase{"https://example.org/game?id=5", true}, UrlCase{"http://example.org", true},
                      UrlCase{"HTTPS://Example.org/", true}, UrlCase{"mailto:team@example.org", true},
                      UrlCase{"https://example.org:8080/x#top", true},
                      UrlCase{"https://user@example.org", true}, UrlCase{"https://[::1]:8080/", true},
                      // refused schemes
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"JavaScript:alert(1)", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"data:text/html,hi", false},
                      UrlCase{"ftp://example.org", false},
                      // broken forms
                      UrlCase{"", false}, UrlCase{"example.org", false}, UrlCase{":foo", false},
                      UrlCase{"1http://example.org", false}, UrlCase{"ht~tp://example.org", false},
                      UrlCase{"https:", false}, UrlCase{"https:example.org", false},
                      // no host
                      UrlCase{"http://", false}, UrlCase{"https:///path", false},
                      UrlCase{"https://:443", false}, UrlCase{"https://?q=1", false},
                      UrlCase{"https://#top", false}, UrlCase{"https://user@", false},
                      UrlCase{"https://user@/x", false}, UrlCase{"https://[:80", false},
                      // spaces and control characters
                      UrlCase{"https://example.org/a b", false}, UrlCase{" https://example.org", false},
                      UrlCase{"https://example.org/\n", false}, UrlCase{"https://example.org/\t", false},
                      UrlCase{std::string("https://example.org/\0x", 22), false},
                      UrlCase{"https://example.org/\x7f", false},
                      UrlCase{"https://example.org/" + std::string(2030, 'a'), false}));

TEST(OpenUrl, OpensAnAllowedUrlWithTheApplicationsOpener) {
    // Declared before the application, which holds a pointer to it, so it is destroyed after it.
    RecordingUrlOpener opener;
    Application app({.Links = &opener});
    EXPECT_TRUE(OpenUrl("https://example.org/store", WebAndMail));
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{"https://example.org/store"}));
    opener.Accept = false;  // no handler on this machine
    // The address is well formed and its scheme allowed, so this false comes from the opener and
    // not from the check.
    EXPECT_FALSE(OpenUrl("https://example.org/other", WebAndMail));
}

TEST(OpenUrl, RefusalIsLoggedAndOpensNothing) {
    RecordingUrlOpener opener;
    Application app({.Links = &opener});
    // Drops whatever was logged earlier, so that the count below covers the refusal alone.
    Log::Clear();
    EXPECT_FALSE(OpenUrl("javascript:alert(1)", WebAndMail));
    EXPECT_TRUE(opener.Opened.empty());
    const auto lines = Log::Drain();
    // Stops the test here on an empty log, since lines[0] would then be out of range.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("javascript"), std::string::npos);
}

}  // namespace
}  // namespace eng
