/*
 * Checks how TOML text becomes a BuildSettings and which file that text is taken from. Most tests
 * hand a string and a made-up file name to ParseBuildSettings and look at the SettingsResult: on
 * success it converts to true and holds Settings, on failure Error lists what is wrong, each entry
 * led by file name and line. Several tests require the values of secret keys to stay out of the
 * error text and the log. The fixture near the end writes real files into a temporary folder and
 * steers the lookup through environment variables, so those tests depend on process-wide state
 * that is set and put back around each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "save/BuildSettings.h"
#include "tests/save/ScopedEnv.h"
#include "tests/save/TempDir.h"

namespace swapline {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Creates the folders on the way first, since UserFile() lies several levels below a home that
// does not exist yet. The stream is a temporary, so it is flushed and closed at the end of the
// statement and the text is on disk before the caller loads it.
void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Compares against freshly made sections, so it follows whatever the defaults are. Source is left
// out on purpose of the comparison: it differs between parsed text, a loaded file and no file, and
// the callers check it where it matters.
void ExpectDefaults(const BuildSettings& settings) {
    EXPECT_EQ(settings.Ads, AdsSettings{});
    EXPECT_EQ(settings.Store, StoreSettings{});
    EXPECT_EQ(settings.GiftCode, GiftCodeSettings{});
}

// Spells the values out as literals. ExpectDefaults would still pass if a default changed, because
// both sides would change together; this test would not.
TEST(BuildSettingsDefaults, HoldNoSecretAndSaneRates) {
    const BuildSettings settings;
    EXPECT_EQ(settings.Ads.AppKey, "");
    EXPECT_EQ(settings.GiftCode.Key, "");
    EXPECT_EQ(settings.Ads.FillRate, 1.0);
    EXPECT_EQ(settings.Ads.ShowFailureRate, 0.0);
    EXPECT_EQ(settings.Store.Scheme, "market");
}

// The ASSERT has to come before the dereference: Settings is an optional and is empty when parsing
// failed.
TEST(BuildSettingsParse, EmptyTextGivesTheDefaults) {
    const SettingsResult result = ParseBuildSettings("", "settings.toml");
    ASSERT_TRUE(result) << result.Error;
    ExpectDefaults(*result.Settings);
}

// Ties the example file to the code: whatever it sets must equal the defaults, so a changed
// default needs the same change in the example. The path is built from the source folder given at
// compile time, so the test does not depend on the working directory.
TEST(BuildSettingsParse, ExampleFileLoadsAndDocumentsTheDefaults) {
    const std::filesystem::path example =
        std::filesystem::path(SWAPLINE_SOURCE_DIR) / "settings" / "swapline.example.toml";
    const SettingsResult result = LoadBuildSettingsFile(example);
    ASSERT_TRUE(result) << result.Error;
    ExpectDefaults(*result.Settings);
    EXPECT_EQ(result.Settings->Source, example);
}

// The numbers sit on the edges of what is allowed: 0 for a rate and 600 for the delay must pass,
// while the malformed cases below show 601 and -0.1 being refused.
TEST(BuildSettingsParse, GoodFileSetsEveryKeyAndKeepsTheRest) {
    const SettingsResult result = ParseBuildSettings(R"(
# comments are fine
[ads]
app_key = "abcdefghij"
zone_continue = "0123456789abcdef01234567"
zone_fight = "fight"
zone_menu = "menu"
fill_rate = 0          # an integer where a number is wanted
show_failure_rate = 0.25
request_delay_seconds = 600

[store]
app_id = "org.example.swapline"

[giftcode]
key = "00ffAB"
)",
                                                     "good.toml");
    ASSERT_TRUE(result) << result.Error;
    const BuildSettings& settings = *result.Settings;
    EXPECT_EQ(settings.Ads.AppKey, "abcdefghij");
    EXPECT_EQ(settings.Ads.ZoneContinue, "0123456789abcdef01234567");
    EXPECT_EQ(settings.Ads.ZoneFight, "fight");
    EXPECT_EQ(settings.Ads.ZoneMenu, "menu");
    // The file says 0 without a decimal point; TOML reads that as an integer, and it must still be
    // accepted and turned into 0.0.
    EXPECT_EQ(settings.Ads.FillRate, 0.0);
    EXPECT_EQ(settings.Ads.ShowFailureRate, 0.25);
    EXPECT_EQ(settings.Ads.RequestDelaySeconds, 600.0);
    EXPECT_EQ(settings.Store.Scheme, "market");  // left out: default
    EXPECT_EQ(settings.Store.AppId, "org.example.swapline");
    EXPECT_EQ(settings.Store.WebPage, "");
    // The hex digits come back as written, in mixed case.
    EXPECT_EQ(settings.GiftCode.Key, "00ffAB");
}

// One bad text and what its error must say. Name becomes the end of the test's name, so it must be
// unique in the list and made of letters, digits or underscores, as GoogleTest demands.
struct MalformedCase {
    const char* Name;
    const char* Text;
    std::vector<std::string> MessageParts;  // each must appear in the error
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MalformedCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.Name; }

class MalformedSettingsTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSettingsTest, FailsNamingFileLineAndKey) {
    const SettingsResult result = ParseBuildSettings(GetParam().Text, "my.toml");
    ASSERT_FALSE(result);
    // A failed parse hands out no half-filled settings, even if some keys were good.
    EXPECT_FALSE(result.Settings.has_value());
    // Each part is searched for on its own, so their order is not checked.
    for (const std::string& part : GetParam().MessageParts) EXPECT_THAT(result.Error, HasSubstr(part));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSettingsTest,
    ::testing::Values(
        MalformedCase{"DoubleEquals", "[ads]\nfill_rate = = 1\n", {"my.toml:2:", "not valid TOML"}},
        MalformedCase{"UnclosedText", "[store]\n\nscheme = \"market\n", {"my.toml:3:", "not valid TOML"}},
        MalformedCase{"UnclosedSection", "[ads\n", {"my.toml:1:", "not valid TOML"}},
        MalformedCase{
            "DuplicateKey", "[ads]\nfill_rate = 1\nfill_rate = 0\n", {"my.toml:3:", "not valid TOML"}},
        MalformedCase{"NumberAsText",
                      "[ads]\nfill_rate = \"high\"\n",
                      {"my.toml:2: ads.fill_rate: expected a number, found a text"}},
        MalformedCase{"BoolAsNumber",
                      "[ads]\n\nrequest_delay_seconds = true\n",
                      {"my.toml:3: ads.request_delay_seconds: expected a number"}},
        MalformedCase{"TextAsNumber", "[store]\napp_id = 5\n", {"my.toml:2: store.app_id: expected a text"}},
        MalformedCase{"TextAsArray", "[ads]\nzone_menu = [\"a\"]\n", {"ads.zone_menu", "found an array"}},
        MalformedCase{
            "UnknownKey", "[ads]\nzone_bonus = \"x\"\n", {"my.toml:2: ads.zone_bonus: unknown key"}},
        MalformedCase{"UnknownSection", "[display]\nwidth = 3\n", {"my.toml:1: display: unknown section"}},
        MalformedCase{"KeyOutsideSections", "fill_rate = 0.5\n", {"my.toml:1: fill_rate: unknown key"}},
        MalformedCase{"SectionAsValue", "ads = 3\n", {"my.toml:1: ads: expected a section [ads]"}},
        MalformedCase{"NestedSection", "[ads.extra]\nx = 1\n", {"ads.extra: unknown key"}},
        MalformedCase{"RateAboveOne",
                      "[ads]\nfill_rate = 1.5\n",
                      {"my.toml:2: ads.fill_rate: must be between 0 and 1, found 1.5"}},
        MalformedCase{"RateBelowZero",
                      "[ads]\nshow_failure_rate = -0.1\n",
                      {"ads.show_failure_rate: must be between 0 and 1"}},
        MalformedCase{"RateNan", "[ads]\nfill_rate = nan\n", {"ads.fill_rate: must be between 0 and 1"}},
        MalformedCase{"DelayTooLong",
                      "[ads]\nrequest_delay_seconds = 601\n",
                      {"ads.request_delay_seconds: must be between 0 and 600, found 601"}},
        MalformedCase{"DelayInfinite", "[ads]\nrequest_delay_seconds = inf\n", {"ads.request_delay_seconds"}},
        MalformedCase{
            "GiftKeyNotText", "[giftcode]\nkey = 12\n", {"giftcode.key: expected a text of hex digits"}},
        MalformedCase{
            "GiftKeyOddLength", "[giftcode]\nkey = \"abc\"\n", {"my.toml:2: giftcode.key: expected"}},
        MalformedCase{"EveryProblemListed",
                      "[ads]\nfill_rate = 2\n[store]\nscheme = 1\n[extra]\n",
                      {"my.toml:2: ads.fill_rate", "\nmy.toml:4: store.scheme", "\nmy.toml:5: extra"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(BuildSettingsParse, ABadSecretIsNamedButNeverShown) {
    // The log is shared by the whole process, so it is emptied first; what Drain returns at the
    // end then comes from this parse alone.
    eng::Log::Clear();
    const SettingsResult result = ParseBuildSettings("[giftcode]\nkey = \"zz-secret-0123\"\n", "my.toml");
    ASSERT_FALSE(result);
    EXPECT_THAT(result.Error, AllOf(HasSubstr("giftcode.key"), Not(HasSubstr("zz-secret-0123"))));
    EXPECT_THAT(eng::Log::Drain(), ::testing::IsEmpty());
}

// A secret written where its key's name belongs (the value pasted on the left of "=") is still an
// unknown key, named by its place and line but not by its text; a name that could be a key's is
// shown as it is.
TEST(BuildSettingsParse, AnUnknownKeyThatMayBeASecretIsNotNamed) {
    // Secret is the piece that must not appear in the error, Shown the text that must: file, line
    // and, where there is one, the section.
    struct Case {
        const char* Text;
        const char* Secret;
        const char* Shown;
    };
    // Names that count as possible secrets here are long runs of hex digits, a name of 70 letters
    // without a digit, and a quoted name with a space. They are tried inside a section, in a
    // dotted key, at top level and as a section's own name. In the last two no section can be
    // named, so Shown ends after the line number.
    const Case cases[] = {
        {"[giftcode]\n0123456789abcdef0123456789abcdef = \"\"\n", "0123456789abcdef", "my.toml:2: giftcode."},
        {"giftcode.9f8e7d6c5b4a39281706 = 1\n", "9f8e7d6c5b4a39281706", "my.toml:1: giftcode."},
        {"[ads]\nabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr = 1\n",
         "abcdefghijklmnopqrstuvwxyz", "my.toml:2: ads."},
        {"[store]\n\"s3cr3t value\" = 1\n", "s3cr3t", "my.toml:2: store."},
        {"a1b2c3d4e5f60718293a = 2\n", "a1b2c3d4e5f60718293a", "my.toml:1: "},
        {"[a1b2c3d4e5f60718293a]\nx = 1\n", "a1b2c3d4e5f60718293a", "my.toml:1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const SettingsResult result = ParseBuildSettings(c.Text, "my.toml");
        ASSERT_FALSE(result);
        EXPECT_THAT(result.Error, AllOf(HasSubstr(c.Shown), HasSubstr("not shown"), Not(HasSubstr(c.Secret))));
    }
    // The counterpart: an ordinary unknown name is still printed, so a simple typing mistake can
    // be found.
    const SettingsResult plain = ParseBuildSettings("[giftcode]\nkey_file = \"x\"\n", "my.toml");
    EXPECT_THAT(plain.Error, HasSubstr("my.toml:2: giftcode.key_file: unknown key"));
}

// Success must be as quiet as failure: loading valid secrets may not leave a trace in the log.
TEST(BuildSettingsParse, GoodSecretsAreNotLogged) {
    eng::Log::Clear();
    ASSERT_TRUE(ParseBuildSettings("[ads]\napp_key = \"s3cret\"\n[giftcode]\nkey = \"abcd\"\n", "my.toml"));
    EXPECT_THAT(eng::Log::Drain(), ::testing::IsEmpty());
}

// Secrets written in a form the TOML parser rejects: its message would quote them (a number too
// long for 64 bits whole, a digit or an escape it saw), so only the position is given.
TEST(BuildSettingsParse, ASecretTheParserRejectsIsNeverQuoted) {
    // Position stops after the line number, so the column is not fixed by these cases.
    struct Case {
        const char* Text;
        const char* Secret;
        const char* Position;
    };
    const Case cases[] = {
        {"[giftcode]\nkey = 0123456789abcdef0123456789\n", "0123456789", "my.toml:2:"},
        {"[giftcode]\nkey = 98765432109876543210987654\n", "98765432109876543210987654", "my.toml:2:"},
        {"[giftcode]\nkey = 0xdeadbeefcafef00dfeedface\n", "deadbeefcafef00dfeedface", "my.toml:2:"},
        {"[giftcode]\nkey = 0b101101111011011110110111101101111011011110110111101101111011011110110111\n",
         "101101111011011110110111101101111011011110110111101101111011011110110111", "my.toml:2:"},
        {"giftcode.key = 0xdeadbeefcafef00dfeedface\n", "deadbeefcafef00dfeedface", "my.toml:1:"},
        {"giftcode = { key = 0xdeadbeefcafef00dfeedface }\n", "deadbeefcafef00dfeedface", "my.toml:1:"},
        {"[giftcode]\n\"k\\u0065y\" = 0xdeadbeefcafef00dfeedface\n", "deadbeefcafef00dfeedface",
         "my.toml:2:"},
        {"[giftcode]\nkey = [1, 2,\n  0xdeadbeefcafef00dfeedface]\n", "deadbeefcafef00dfeedface",
         "my.toml:3:"},
        {"[ads]\napp_key = 76543210987654321098765432\n", "76543210987654321098765432", "my.toml:2:"},
        {"[ads]\napp_key = \"\"\"first line\n  second \\q line\"\"\"\n", "\\q", "my.toml:3:"},
        {"[ads]\nAPP_KEY = 76543210987654321098765432\n", "76543210987654321098765432", "my.toml:2:"},
    };
    for (const Case& c : cases) {
        const SettingsResult result = ParseBuildSettings(c.Text, "my.toml");
        ASSERT_FALSE(result) << c.Text;
        // Looking for the word "saw" catches the parser's own wording even when it quotes only one
        // character, too little to match Secret.
        EXPECT_THAT(result.Error,
                    AllOf(HasSubstr(c.Position), HasSubstr("not valid TOML"), HasSubstr("not shown"),
                          Not(HasSubstr(c.Secret)), Not(HasSubstr("saw"))))
            << c.Text;
    }
}

// fill_rate is no secret, so here the number may be quoted. Its 23 digits exceed a 64-bit integer,
// which ends at 19 digits, so the failure is of the same kind as in the test above.
TEST(BuildSettingsParse, OtherParseErrorsKeepTheParsersDetail) {
    const SettingsResult result =
        ParseBuildSettings("[ads]\nfill_rate = 12345678901234567890123\n", "my.toml");
    ASSERT_FALSE(result);
    EXPECT_THAT(result.Error, AllOf(HasSubstr("my.toml:2:"), HasSubstr("12345678901234567890123")));
}

// The parser is given only valid UTF-8 without NUL, ASCII outside comments: some other texts reach
// undefined behaviour inside it (a character it takes for white space of an unknown kind, an
// assertion on a NUL).
TEST(BuildSettingsParse, TextThatIsNotCleanUtf8IsRefusedBeforeParsing) {
    // A std::string and not a char pointer, because two texts contain a NUL: they are built with
    // an explicit length, which a plain literal conversion would cut at the NUL.
    struct Case {
        std::string Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBB", "my.toml:1:1: a character that is not ASCII outside a comment"},
        {std::string("[\0", 2), "my.toml:1:2: the file holds a NUL byte"},
        {std::string("[ads]\n# a\0b\n", 12), "my.toml:2:4: the file holds a NUL byte"},
        {"fill_rate = 1\n\xFF", "my.toml:2:1: the file is not valid UTF-8"},
        {"[ads]\n# \xC0\xAF overlong\n", "my.toml:2:3: the file is not valid UTF-8"},
        {"# \xED\xA0\x80 a surrogate\n", "my.toml:1:3: the file is not valid UTF-8"},
        {"# \xF4\x90\x80\x80 above U+10FFFF\n", "my.toml:1:3: the file is not valid UTF-8"},
        {"# cut short \xE2\x82", "my.toml:1:13: the file is not valid UTF-8"},
        {"[ads]\nzone_menu = \"zone-\xC3\xA9\"\n", "my.toml:2:19: a character that is not ASCII"},
        {"[ads]\nzone_menu = \"\"\"a\\\n  \xE2\x80\x94\"\"\"\n",
         "my.toml:3:3: a character that is not ASCII"},
        {"[ads]\nfill_rate = 1\xEF\xBB\xBB\n", "my.toml:2:14: a character that is not ASCII"},
        {"[ads] \xE3\x80\x81\n", "my.toml:1:7: a character that is not ASCII"},
    };
    for (const Case& c : cases) {
        const SettingsResult result = ParseBuildSettings(c.Text, "my.toml");
        ASSERT_FALSE(result) << c.Expected;
        EXPECT_THAT(result.Error, HasSubstr(c.Expected));
    }
}

// The check before parsing must tell comments from strings just as TOML does. A # inside quotes
// starts no comment, an apostrophe inside a comment opens no string, and an escaped quote or one
// or two quotes inside a triple-quoted text do not close it. One slip and a later non-ASCII
// comment would be taken for a value, or the other way round.
TEST(BuildSettingsParse, CommentsInAnyLanguageAndQuotedMarksStillParse) {
    const SettingsResult result = ParseBuildSettings(
        "\xEF\xBB\xBF# Einstellungen f\xC3\xBCr Swapline \xE2\x80\x94 \xE2\x98\x83\n"
        "[store]\n"
        "web_page = \"https://example.org/page#top\" # \xC2\xBD\n"
        "app_id = 'game.swapline' # it's a literal\n"
        "scheme = \"\"\"market\"\"\"\n"
        "[ads]\n"
        "zone_menu = \"\"\"\\\n   zone\\\"#1\"\"\"\n"
        "zone_fight = '''two '' quotes'''\n"
        "zone_continue = \"\"\"ends in quotes\"\"\"\"\"\n",
        "my.toml");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_EQ(result.Settings->Store.WebPage, "https://example.org/page#top");
    EXPECT_EQ(result.Settings->Store.AppId, "game.swapline");
    EXPECT_EQ(result.Settings->Store.Scheme, "market");
    // The backslash at the line's end swallows the newline and the three spaces after it, and the
    // escaped quote becomes a plain one.
    EXPECT_EQ(result.Settings->Ads.ZoneMenu, "zone\"#1");
    EXPECT_EQ(result.Settings->Ads.ZoneFight, "two '' quotes");
    // Five quotes end this text in the file: the first two belong to the value, the last three
    // close it.
    EXPECT_EQ(result.Settings->Ads.ZoneContinue, "ends in quotes\"\"");
}

// The order in which the file is found: flag, environment, user config, defaults.
class SettingsLocationTest : public ::testing::Test {
protected:
    std::filesystem::path Home() const { return dir.Path() / "home"; }
    // Where the user's file is looked for when XDG_CONFIG_HOME does not name another folder.
    std::filesystem::path UserFile() const { return Home() / ".config" / "swapline" / "settings.toml"; }

    // Must stay the first member: the initialiser of home calls Home(), which reads dir, and
    // members are built in order of declaration. They are destroyed in reverse, so the folder
    // outlives the variables that refer to it.
    testing::TempDir dir;
    // The string behind this pointer is a temporary that is gone once the member has been built.
    testing::ScopedEnv home{"HOME", Home().c_str()};
    // Without this and the next member, values from the shell that runs the tests could lead the
    // lookup to some other file.
    testing::ScopedEnv configHome{"XDG_CONFIG_HOME", nullptr};
    testing::ScopedEnv fromEnvironment{"SWAPLINE_SETTINGS", nullptr};
};

// Finding no file is not an error: locating gives nothing, loading succeeds, and the empty Source
// tells that nothing was read.
TEST_F(SettingsLocationTest, NoFileAnywhereGivesTheDefaults) {
    EXPECT_EQ(LocateSettingsFile(std::nullopt), std::nullopt);
    const SettingsResult result = LoadBuildSettings(std::nullopt);
    ASSERT_TRUE(result) << result.Error;
    ExpectDefaults(*result.Settings);
    EXPECT_TRUE(result.Settings->Source.empty());
}

// All files set the same key to different texts, so AppId alone tells which one was read.
TEST_F(SettingsLocationTest, FlagBeatsEnvironmentBeatsUserConfig) {
    const auto flagFile = dir.Path() / "flag.toml";
    const auto envFile = dir.Path() / "env.toml";
    WriteFile(flagFile, "[store]\napp_id = \"flag\"\n");
    WriteFile(envFile, "[store]\napp_id = \"env\"\n");
    WriteFile(UserFile(), "[store]\napp_id = \"user\"\n");

    EXPECT_EQ(LoadBuildSettings(std::nullopt).Settings->Store.AppId, "user");
    {
        // Lives only in this block, so that the variable no longer outranks the user's file in the
        // XDG check below.
        testing::ScopedEnv env("SWAPLINE_SETTINGS", envFile.c_str());
        EXPECT_EQ(LoadBuildSettings(std::nullopt).Settings->Store.AppId, "env");
        // The variable is still set here, which is what shows the flag winning over it.
        const SettingsResult result = LoadBuildSettings(flagFile);
        ASSERT_TRUE(result) << result.Error;
        EXPECT_EQ(result.Settings->Store.AppId, "flag");
        EXPECT_EQ(result.Settings->Source, flagFile);
    }
    // The file under the home folder still exists, so reading "xdg" proves that XDG_CONFIG_HOME is
    // preferred to it.
    const auto xdgFile = dir.Path() / "xdg" / "swapline" / "settings.toml";
    WriteFile(xdgFile, "[store]\napp_id = \"xdg\"\n");
    testing::ScopedEnv xdg("XDG_CONFIG_HOME", (dir.Path() / "xdg").c_str());
    EXPECT_EQ(LoadBuildSettings(std::nullopt).Settings->Store.AppId, "xdg");
}

// Only the user's file may be absent without complaint. A path given by flag or variable must not
// fall back to the defaults silently.
TEST_F(SettingsLocationTest, AFileAskedForMustExist) {
    const auto missing = dir.Path() / "missing.toml";
    SettingsResult result = LoadBuildSettings(missing);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.Error, AllOf(HasSubstr(missing.string()), HasSubstr("does not exist")));

    testing::ScopedEnv env("SWAPLINE_SETTINGS", missing.c_str());
    result = LoadBuildSettings(std::nullopt);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.Error, HasSubstr(missing.string()));

    // The variable still names the missing file, but the flag goes first, so the error is about
    // the folder.
    result = LoadBuildSettings(dir.Path());  // a folder
    ASSERT_FALSE(result);
    EXPECT_THAT(result.Error, HasSubstr("not a regular file"));
}

TEST_F(SettingsLocationTest, ErrorsOfAFileNameItsPath) {
    const auto file = dir.Path() / "bad.toml";
    WriteFile(file, "[ads]\nfill_rate = 3\n");
    const SettingsResult result = LoadBuildSettings(file);
    ASSERT_FALSE(result);
    // The whole path stands where the parse tests have "my.toml", followed by the line and the key
    // as there.
    EXPECT_THAT(result.Error, HasSubstr(file.string() + ":2: ads.fill_rate"));
}

}  // namespace
}  // namespace swapline
