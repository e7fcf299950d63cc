#include "save/BuildSettings.h"

// Debian packs toml++ as a compiled library with toml.h; the single-header form is toml.hpp.
#if __has_include(<toml++/toml.h>)
#include <toml++/toml.h>
#else
#include <toml++/toml.hpp>
#endif

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace swapline {
namespace {

// A settings file is a few lines; anything this big is the wrong file.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

// Collects the problems of one file, one line each: "FILE:LINE: section.key: what is wrong".
class Problems {
public:
    explicit Problems(std::string_view source) : source(source) {}

    void Add(const toml::source_region& where, std::string_view key, std::string_view what) {
        if (!text.empty()) text += '\n';
        text += source;
        if (where.begin.line > 0) text += ":" + std::to_string(where.begin.line);
        text += ": ";
        text += key;
        text += ": ";
        text += what;
    }

    bool Empty() const { return text.empty(); }
    const std::string& Text() const { return text; }

private:
    std::string source;
    std::string text;
};

std::string_view TypeName(const toml::node& node) {
    switch (node.type()) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "an array";
        case toml::node_type::string:
            return "a text";
        case toml::node_type::integer:
            return "an integer";
        case toml::node_type::floating_point:
            return "a number";
        case toml::node_type::boolean:
            return "true or false";
        case toml::node_type::date:
            return "a date";
        case toml::node_type::time:
            return "a time";
        case toml::node_type::date_time:
            return "a date and time";
        default:
            return "nothing";
    }
}

std::string FormatNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Context for the readers: where problems go and how the key is named in them.
struct KeyContext {
    Problems& problems;
    const toml::node& node;
    std::string name;  // "section.key"
};

void ReadText(const KeyContext& key, std::string& target) {
    if (const auto* value = key.node.as_string()) {
        target = value->get();
        return;
    }
    key.problems.Add(key.node.source(), key.name,
                     "expected a text in double quotes, found " + std::string(TypeName(key.node)));
}

// The value itself is a secret and never goes into a message.
void ReadHexSecret(const KeyContext& key, std::string& target) {
    const auto* value = key.node.as_string();
    if (value == nullptr) {
        key.problems.Add(
            key.node.source(), key.name,
            "expected a text of hex digits in double quotes, found " + std::string(TypeName(key.node)));
        return;
    }
    const std::string& text = value->get();
    bool hex = text.size() % 2 == 0;
    for (const char c : text) {
        hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    }
    if (!hex) {
        key.problems.Add(key.node.source(), key.name,
                         "expected an even number of hex digits (0-9, a-f); the value is not shown");
        return;
    }
    target = text;
}

void ReadNumber(const KeyContext& key, double low, double high, double& target) {
    double number = 0.0;
    if (const auto* integer = key.node.as_integer()) {
        number = static_cast<double>(integer->get());
    } else if (const auto* floating = key.node.as_floating_point()) {
        number = floating->get();
    } else {
        key.problems.Add(key.node.source(), key.name,
                         "expected a number, found " + std::string(TypeName(key.node)));
        return;
    }
    if (!(number >= low && number <= high)) {  // also rejects nan
        key.problems.Add(key.node.source(), key.name,
                         "must be between " + FormatNumber(low) + " and " + FormatNumber(high) + ", found " +
                             FormatNumber(number));
        return;
    }
    target = number;
}

void UnknownKey(Problems& problems, const toml::key& key, std::string_view section) {
    problems.Add(key.source(), std::string(section) + "." + std::string(key.str()), "unknown key");
}

void ReadAds(const toml::table& table, AdsSettings& ads, Problems& problems) {
    for (const auto& [key, node] : table) {
        const KeyContext context{problems, node, "ads." + std::string(key.str())};
        const std::string_view name = key.str();
        if (name == "app_key") {
            ReadText(context, ads.AppKey);
        } else if (name == "zone_continue") {
            ReadText(context, ads.ZoneContinue);
        } else if (name == "zone_fight") {
            ReadText(context, ads.ZoneFight);
        } else if (name == "zone_menu") {
            ReadText(context, ads.ZoneMenu);
        } else if (name == "fill_rate") {
            ReadNumber(context, 0.0, 1.0, ads.FillRate);
        } else if (name == "show_failure_rate") {
            ReadNumber(context, 0.0, 1.0, ads.ShowFailureRate);
        } else if (name == "request_delay_seconds") {
            ReadNumber(context, 0.0, 600.0, ads.RequestDelaySeconds);
        } else {
            UnknownKey(problems, key, "ads");
        }
    }
}

void ReadStore(const toml::table& table, StoreSettings& store, Problems& problems) {
    for (const auto& [key, node] : table) {
        const KeyContext context{problems, node, "store." + std::string(key.str())};
        const std::string_view name = key.str();
        if (name == "scheme") {
            ReadText(context, store.Scheme);
        } else if (name == "app_id") {
            ReadText(context, store.AppId);
        } else if (name == "web_page") {
            ReadText(context, store.WebPage);
        } else {
            UnknownKey(problems, key, "store");
        }
    }
}

void ReadGiftCode(const toml::table& table, GiftCodeSettings& giftCode, Problems& problems) {
    for (const auto& [key, node] : table) {
        const KeyContext context{problems, node, "giftcode." + std::string(key.str())};
        if (key.str() == "key") {
            ReadHexSecret(context, giftCode.Key);
        } else {
            UnknownKey(problems, key, "giftcode");
        }
    }
}

std::optional<std::filesystem::path> ExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
    return std::nullopt;
}

const BuildSettings* boundSettings = nullptr;

}  // namespace

BuildSettings::Binding::Binding(const BuildSettings* settings) : previous(boundSettings) {
    boundSettings = settings;
}

BuildSettings::Binding::~Binding() { boundSettings = previous; }

const BuildSettings& ActiveSettings() {
    static const BuildSettings defaults;
    return boundSettings != nullptr ? *boundSettings : defaults;
}

std::optional<std::filesystem::path> LocateSettingsFile(
    const std::optional<std::filesystem::path>& flagPath) {
    if (flagPath) return flagPath;
    const char* fromEnvironment = std::getenv("SWAPLINE_SETTINGS");
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0')
        return std::filesystem::path(fromEnvironment);
    // Relative XDG paths are to be ignored, as the base-directory convention says.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && configHome[0] == '/') {
        return ExistingFile(std::filesystem::path(configHome) / "swapline" / "settings.toml");
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return ExistingFile(std::filesystem::path(home) / ".config" / "swapline" / "settings.toml");
    }
    return std::nullopt;
}

SettingsResult LoadBuildSettings(const std::optional<std::filesystem::path>& flagPath) {
    const std::optional<std::filesystem::path> file = LocateSettingsFile(flagPath);
    if (!file) return {BuildSettings{}, {}};
    return LoadBuildSettingsFile(*file);
}

SettingsResult LoadBuildSettingsFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return {std::nullopt, name + ": the settings file does not exist"};
    if (!std::filesystem::is_regular_file(status)) return {std::nullopt, name + ": is not a regular file"};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {std::nullopt, name + ": cannot read the settings file: " + error.message()};
    if (size > MaxFileBytes) return {std::nullopt, name + ": is larger than 1 MiB; not a settings file"};

    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) return {std::nullopt, name + ": cannot read the settings file"};

    SettingsResult result = ParseBuildSettings(content.str(), name);
    if (result) result.Settings->Source = file;
    return result;
}

SettingsResult ParseBuildSettings(std::string_view text, std::string_view sourceName) {
    toml::table root;
    try {
        root = toml::parse(text, sourceName);
    } catch (const toml::parse_error& failure) {
        const auto& where = failure.source().begin;
        return {std::nullopt, std::string(sourceName) + ":" + std::to_string(where.line) + ":" +
                                  std::to_string(where.column) +
                                  ": not valid TOML: " + std::string(failure.description())};
    }

    BuildSettings settings;
    Problems problems(sourceName);
    for (const auto& [key, node] : root) {
        const std::string_view section = key.str();
        const auto* table = node.as_table();
        const bool known = section == "ads" || section == "store" || section == "giftcode";
        if (!known) {
            problems.Add(
                key.source(), section,
                table ? "unknown section" : "unknown key (keys belong in [ads], [store] or [giftcode])");
            continue;
        }
        if (table == nullptr) {
            problems.Add(
                key.source(), section,
                "expected a section [" + std::string(section) + "], found " + std::string(TypeName(node)));
            continue;
        }
        if (section == "ads") ReadAds(*table, settings.Ads, problems);
        if (section == "store") ReadStore(*table, settings.Store, problems);
        if (section == "giftcode") ReadGiftCode(*table, settings.GiftCode, problems);
    }
    if (!problems.Empty()) return {std::nullopt, problems.Text()};
    return {settings, {}};
}

}  // namespace swapline
