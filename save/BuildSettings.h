#pragma once
// The game's one settings file (TOML): the values a build or a tester chooses without touching code.
//
// Where it comes from, first match wins:
//   1. --settings FILE on the command line (it must exist),
//   2. $SWAPLINE_SETTINGS (it must exist),
//   3. $XDG_CONFIG_HOME/swapline/settings.toml, else ~/.config/swapline/settings.toml, if it exists,
//   4. the built-in defaults below.
// A file is all or nothing: an unknown section or key, a wrong type or a number out of range fails
// the load with one line per problem, each naming the file, the line and the key. The caller prints
// the message and stops. Secrets (the ad key, the gift-code key) never appear in a message or a log,
// however they are written. The text must be UTF-8 without NUL bytes, and ASCII outside comments
// (every key and value is ASCII); anything else fails before the TOML parser sees it.
// settings/swapline.example.toml documents every key.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace swapline {

struct AdsSettings {
    std::string AppKey;  // secret; its form is checked when the ad service starts
    std::string ZoneContinue;
    std::string ZoneFight;
    std::string ZoneMenu;
    double FillRate = 1.0;             // 0..1: share of requests that find a video (local service)
    double ShowFailureRate = 0.0;      // 0..1: share of shows that fail (local service)
    double RequestDelaySeconds = 1.0;  // 0..600: time a request takes to answer (local service)

    bool operator==(const AdsSettings&) const = default;
};

struct StoreSettings {
    std::string Scheme = "market";  // deep-link scheme of the app store
    std::string AppId;              // the game's id in the store
    std::string WebPage;            // the store page as a web address

    bool operator==(const StoreSettings&) const = default;
};

struct GiftCodeSettings {
    std::string Key;  // secret, hex; empty: no gift code is valid

    bool operator==(const GiftCodeSettings&) const = default;
};

struct BuildSettings {
    AdsSettings Ads;
    StoreSettings Store;
    GiftCodeSettings GiftCode;
    // The file the values came from; empty for the built-in defaults.
    std::filesystem::path Source;

    // The settings that ActiveSettings() returns while this object lives; the ones bound before come
    // back when it ends. A session binds its settings for its whole life, as it binds its store:
    //     auto settingsBinding = BuildSettings::Bind(&config.Settings);
    class Binding {
    public:
        explicit Binding(const BuildSettings* settings);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        const BuildSettings* previous;
    };
    [[nodiscard]] static Binding Bind(const BuildSettings* settings) { return Binding(settings); }
};

// The settings of the running game, for the components that read one of them (the store link, the
// gift-code key, the ad service). Unbound, they are the built-in defaults.
const BuildSettings& ActiveSettings();

struct SettingsResult {
    std::optional<BuildSettings> Settings;  // set on success
    std::string Error;                      // otherwise: what is wrong, one line per problem

    explicit operator bool() const { return Settings.has_value(); }
};

// Finds the settings file by the order above. nullopt: no file, use the defaults. A path that was
// asked for by flag or variable is returned even when it does not exist, so that Load reports it.
std::optional<std::filesystem::path> LocateSettingsFile(const std::optional<std::filesystem::path>& flagPath);

// Locates and loads; the defaults when there is no file.
SettingsResult LoadBuildSettings(const std::optional<std::filesystem::path>& flagPath);
// Reads and checks one file.
SettingsResult LoadBuildSettingsFile(const std::filesystem::path& file);
// Checks settings text; sourceName stands for the file in messages.
SettingsResult ParseBuildSettings(std::string_view text, std::string_view sourceName);

}  // namespace swapline
