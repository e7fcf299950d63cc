// The settings file on any text: it loads or fails with a message, never anything else; what loads
// is within the documented ranges; and a secret never appears in a message, however it is written
// (as a value, or where a key's name belongs).

#include <algorithm>
#include <string>

#include "save/BuildSettings.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

bool Within(double value, double low, double high) { return value >= low && value <= high; }

// A value that could be someone's key and could not come from the messages' own words.
bool LooksLikeASecret(std::string_view value) {
    return value.size() >= 8 &&
           std::any_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::all_of(value.begin(), value.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '_' || c == '+' || c == '-' || c == '.';
           });
}

}  // namespace

int SettingsFile(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const SettingsResult result = ParseBuildSettings(text, "fuzz.toml");
    if (result) {
        const BuildSettings& settings = *result.Settings;
        Check(Within(settings.Ads.FillRate, 0, 1) && Within(settings.Ads.ShowFailureRate, 0, 1) &&
                  Within(settings.Ads.RequestDelaySeconds, 0, 600),
              "a number out of its range was taken");
        const std::string& key = settings.GiftCode.Key;
        Check(key.size() % 2 == 0 && key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
              "a gift-code key that is not hex was taken");
    } else {
        Check(!result.Error.empty(), "a failure without a message");
    }

    // The first line as the value of each secret, written bare the way a hex number is.
    const std::string_view value = text.substr(0, std::min(text.find('\n'), text.size()));
    if (!LooksLikeASecret(value)) return 0;
    for (const char* section : {"[giftcode]\nkey = ", "[ads]\napp_key = ", "giftcode.key = "}) {
        const SettingsResult secret =
            ParseBuildSettings(std::string(section) + std::string(value) + "\n", "fuzz.toml");
        Check(secret.Error.find(value) == std::string::npos, "a secret in a message: " + secret.Error);
    }
    // And written where a key's name belongs, as a key of its own.
    for (const char* before : {"[giftcode]\n", "giftcode.", "[ads]\n", ""}) {
        const SettingsResult secret =
            ParseBuildSettings(std::string(before) + std::string(value) + " = 1\n", "fuzz.toml");
        Check(secret.Error.find(value) == std::string::npos, "a secret in a message: " + secret.Error);
    }
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(SettingsFile)
#endif
