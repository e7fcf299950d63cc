#include "save/BuildSettings.h"

// Debian packs toml++ as a compiled library with toml.h; the single-header form is toml.hpp.
#if __has_include(<toml++/toml.h>)
#include <toml++/toml.h>
#else
#include <toml++/toml.hpp>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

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

// Whether a name that is no key of ours could still be a key's name, and so may be shown: every key
// and section is a few words of letters joined by '_'. Anything else (digits, a name longer than
// any key's) could be a secret written where its key's name belongs, and is not named.
bool ShowableName(std::string_view name) {
    constexpr size_t LongestName = 24;
    return !name.empty() && name.size() <= LongestName && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

std::string ShownName(std::string_view name) {
    return ShowableName(name) ? std::string(name) : "(a name not shown: it may be a secret)";
}

void UnknownKey(Problems& problems, const toml::key& key, std::string_view section) {
    problems.Add(key.source(), std::string(section) + "." + ShownName(key.str()), "unknown key");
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

// ---- the text before it is parsed ------------------------------------------------------------
// The TOML parser must only ever see text it handles: valid UTF-8 without NUL, and ASCII outside
// comments (its test for non-ASCII white space is wrong for most of the characters it could meet
// between tokens, and it runs that test wherever white space may stand). Settings keys and values
// are ASCII anyway; comments may be in any language.
//
// The scan also marks where each statement starts (a line at the top level, outside any string or
// bracket), so that a parse error can be traced to the statement it is in.

struct TextScan {
    std::string Problem;  // empty when the text may be parsed
    int Line = 1, Column = 1;
    std::vector<size_t> StatementStarts{0};
};

// The length of the UTF-8 sequence at text[at], or 0 when it is not one (overlong forms,
// surrogates and code points above U+10FFFF included).
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    uint32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

TextScan ScanText(std::string_view text) {
    enum class In { Statement, Comment, Basic, Literal, MultiBasic, MultiLiteral };
    TextScan scan;
    In in = In::Statement;
    int depth = 0;
    bool escaped = false;
    const auto startsWith = [&](size_t at, std::string_view what) {
        return text.substr(at, what.size()) == what;
    };
    // A closing triple quote may have up to two quotes of the content before it ("""a""""").
    const auto quoteRun = [&](size_t at, char quote) {
        size_t run = 0;
        while (at + run < text.size() && text[at + run] == quote && run < 5) ++run;
        return run;
    };
    // A byte-order mark is the one non-ASCII character the parser takes outside a comment.
    for (size_t at = startsWith(0, "\xEF\xBB\xBF") ? 3 : 0; at < text.size();) {
        const char c = text[at];
        const size_t length = Utf8Length(text, at);
        if (length == 0 || c == '\0') {
            scan.Problem = length == 0 ? "the file is not valid UTF-8 text" : "the file holds a NUL byte";
            return scan;
        }
        if (length > 1 && in != In::Comment) {
            scan.Problem = "a character that is not ASCII outside a comment (keys and values are ASCII)";
            return scan;
        }
        if (c == '\n') {
            // A newline ends a comment and (as an error) a one-line string.
            if (in == In::Comment || in == In::Basic || in == In::Literal) in = In::Statement;
            escaped = false;
            if (in == In::Statement && depth == 0) scan.StatementStarts.push_back(at + 1);
            ++scan.Line;
            scan.Column = 1;
            ++at;
            continue;
        }
        size_t step = length;
        switch (in) {
            case In::Statement:
                if (c == '#') {
                    in = In::Comment;
                } else if (startsWith(at, "\"\"\"")) {
                    in = In::MultiBasic;
                    step = 3;
                } else if (startsWith(at, "'''")) {
                    in = In::MultiLiteral;
                    step = 3;
                } else if (c == '"') {
                    in = In::Basic;
                } else if (c == '\'') {
                    in = In::Literal;
                } else if (c == '[' || c == '{') {
                    ++depth;
                } else if ((c == ']' || c == '}') && depth > 0) {
                    --depth;
                }
                break;
            case In::Comment:
                break;
            case In::Basic:
            case In::MultiBasic:
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"' && in == In::Basic) {
                    in = In::Statement;
                } else if (startsWith(at, "\"\"\"")) {
                    step = quoteRun(at, '"');
                    in = In::Statement;
                }
                break;
            case In::Literal:
                if (c == '\'') in = In::Statement;
                break;
            case In::MultiLiteral:
                if (startsWith(at, "'''")) {
                    step = quoteRun(at, '\'');
                    in = In::Statement;
                }
                break;
        }
        at += step;
        // Everything but comments is ASCII, so a step of several bytes is several characters
        // except for one character of a comment.
        scan.Column += in == In::Comment ? 1 : static_cast<int>(step);
    }
    return scan;
}

// The byte offset of a line and column (columns count characters) as the parser reports them.
size_t OffsetOf(std::string_view text, size_t line, size_t column) {
    size_t at = 0;
    for (size_t l = 1; l < line; ++l) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return text.size();
        at = end + 1;
    }
    for (size_t c = 1; c < column && at < text.size() && text[at] != '\n'; ++c) {
        const size_t length = Utf8Length(text, at);
        at += length == 0 ? 1 : length;
    }
    return at;
}

// The parser's description of an error may quote the text at the error (a digit it saw, a whole
// number too long for 64 bits). In the statement of a secret that text is the secret, so there
// only the position is given. A statement counts as a secret's when it names any key at all
// ("key", "app_key", in any case or table, or an inline table holding one) or spells a key with an
// escape; a false alarm costs only the detail of one message.
bool MayHoldASecret(std::string_view text, const TextScan& scan, size_t errorOffset) {
    size_t start = 0;
    for (const size_t statement : scan.StatementStarts)
        if (statement <= errorOffset) start = statement;
    const size_t end = std::min(text.size(), errorOffset + 1);
    std::string stretch(text.substr(start, end - start));
    for (char& c : stretch) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return stretch.find("key") != std::string::npos || stretch.find('\\') != std::string::npos;
}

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
    const TextScan scan = ScanText(text);
    if (!scan.Problem.empty()) {
        return {std::nullopt, std::string(sourceName) + ":" + std::to_string(scan.Line) + ":" +
                                  std::to_string(scan.Column) + ": " + scan.Problem};
    }

    toml::table root;
    try {
        root = toml::parse(text, sourceName);
    } catch (const toml::parse_error& failure) {
        const auto& where = failure.source().begin;
        const std::string position =
            std::string(sourceName) + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
        if (MayHoldASecret(text, scan, OffsetOf(text, where.line, where.column))) {
            return {std::nullopt,
                    position + ": not valid TOML (the details are not shown: they may quote a secret)"};
        }
        return {std::nullopt, position + ": not valid TOML: " + std::string(failure.description())};
    } catch (const std::exception& failure) {
        return {std::nullopt, std::string(sourceName) + ": cannot be read: " + failure.what()};
    }

    BuildSettings settings;
    Problems problems(sourceName);
    for (const auto& [key, node] : root) {
        const std::string_view section = key.str();
        const auto* table = node.as_table();
        const bool known = section == "ads" || section == "store" || section == "giftcode";
        if (!known) {
            problems.Add(
                key.source(), ShownName(section),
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
