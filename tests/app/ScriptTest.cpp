// The script parser: every command form, words and quotes, and the checks that need the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/qa/Script.h"
#include "tests/app/ProbeScene.h"

namespace swapline::qa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Parses a line that must give exactly one command. It uses EXPECT because ASSERT cannot be used
// in a function that returns a value. When nothing was parsed, the empty Command keeps the index 0
// from reading past an empty vector.
Command ParseOne(const std::string& line) {
    Script script = ParseScript(line);
    EXPECT_THAT(script.Errors, IsEmpty()) << line;
    EXPECT_EQ(script.Commands.size(), 1u) << line;
    return script.Commands.empty() ? Command{} : script.Commands[0];
}

TEST(ScriptWords, QuotesKeepSpacesAndCommentsEndTheLine) {
    std::vector<std::string> words;
    std::string error;
    // The tab and the double space each separate words without making an empty one between them.
    // The last quote has no partner, yet it is no error, because the comment has already begun
    // before it.
    ASSERT_TRUE(SplitWords("press  \"Play Button\"\t1 # a comment \"here", words, error));
    EXPECT_THAT(words, ElementsAre("press", "Play Button", "1"));
    // Inside quotes a backslash makes the next quote or backslash literal, and # is ordinary text.
    // The comment starts only at the # after the closing quote.
    ASSERT_TRUE(SplitWords(R"(type Field "say \"hi\" \\ # not a comment" # but this is)", words, error));
    EXPECT_THAT(words, ElementsAre("type", "Field", R"(say "hi" \ # not a comment)"));
    // An empty pair of quotes still counts as a word, so a text value can be empty: four words,
    // not three.
    ASSERT_TRUE(SplitWords(R"(pref text Key "")", words, error));
    EXPECT_THAT(words, ElementsAre("pref", "text", "Key", ""));
    // A # ends an unquoted word even with no space before it. The vector still holds four words
    // from the call above, so the single word here also shows that SplitWords replaces what it was
    // given.
    ASSERT_TRUE(SplitWords("dump#now", words, error));
    EXPECT_THAT(words, ElementsAre("dump"));
    // A line without words succeeds with an empty list, which lets a caller tell a blank line from
    // a bad one.
    ASSERT_TRUE(SplitWords("   # only a comment\r", words, error));
    EXPECT_THAT(words, IsEmpty());
}

TEST(ScriptWords, QuotesMustFrameWholeWords) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(SplitWords("press \"Play", words, error));
    EXPECT_EQ(error, "a quote is not closed");
    EXPECT_FALSE(SplitWords("press \"Play\"Now", words, error));
    EXPECT_EQ(error, "a closing quote must end its word");
    EXPECT_FALSE(SplitWords("press Pl\"ay\"", words, error));
    EXPECT_EQ(error, "a quote must start its word");
}

// One Command struct serves all forms, and Kind decides which of its fields carry the arguments.
// These cases pin that mapping: run fills Number, while frames fills Count.
TEST(ScriptParse, EveryCommandFormKeepsItsArguments) {
    Command c = ParseOne("scene \"Level 1\"");
    EXPECT_EQ(c.Kind, CommandKind::Scene);
    EXPECT_EQ(c.Name, "Level 1");

    c = ParseOne("run 2.5");
    EXPECT_EQ(c.Kind, CommandKind::Run);
    EXPECT_DOUBLE_EQ(c.Number, 2.5);

    c = ParseOne("frames 12");
    EXPECT_EQ(c.Kind, CommandKind::Frames);
    EXPECT_EQ(c.Count, 12);

    // A bare tap leaves X unset instead of 0, because 0 is a real coordinate, as the next case
    // shows with Y.
    c = ParseOne("tap");
    EXPECT_EQ(c.Kind, CommandKind::Tap);
    EXPECT_FALSE(c.X.has_value());

    c = ParseOne("tap 1080 0");
    EXPECT_EQ(c.X, 1080.0f);
    EXPECT_EQ(c.Y, 0.0f);

    // The first number goes to Count and the other two to X and Y, so mixing up their order would
    // show here.
    c = ParseOne("touch down 3 10.5 1920");
    EXPECT_EQ(c.Kind, CommandKind::TouchDown);
    EXPECT_EQ(c.Count, 3);
    EXPECT_EQ(c.X, 10.5f);
    EXPECT_EQ(c.Y, 1920.0f);

    c = ParseOne("touch up 99");
    EXPECT_EQ(c.Kind, CommandKind::TouchUp);
    EXPECT_EQ(c.Count, 99);

    // The dotted name stays one word, and the argument stays the text "2" rather than becoming a
    // number.
    c = ParseOne("press ControllVariables.OnClick_Buy 2");
    EXPECT_EQ(c.Kind, CommandKind::Press);
    EXPECT_EQ(c.Name, "ControllVariables.OnClick_Buy");
    EXPECT_EQ(c.Value, "2");

    c = ParseOne("hold SpeedButton");
    EXPECT_EQ(c.Kind, CommandKind::Hold);
    EXPECT_EQ(c.Value, "");

    c = ParseOne("release SpeedButton");
    EXPECT_EQ(c.Kind, CommandKind::Release);

    c = ParseOne("type GiftField \"12345 67890\"");
    EXPECT_EQ(c.Kind, CommandKind::Type);
    EXPECT_EQ(c.Value, "12345 67890");

    // The lowest 32-bit integer is the edge of the range. Number is compared exactly, which works
    // because a double holds every 32-bit integer without rounding.
    c = ParseOne("pref int TotalCoins -2147483648");
    EXPECT_EQ(c.Kind, CommandKind::PrefInt);
    EXPECT_EQ(c.Number, -2147483648.0);

    c = ParseOne("pref text ChanceTime \"01/15/2027 10:00:00\"");
    EXPECT_EQ(c.Kind, CommandKind::PrefText);
    EXPECT_EQ(c.Value, "01/15/2027 10:00:00");

    c = ParseOne("set SceneManager.Lifes 1");
    EXPECT_EQ(c.Kind, CommandKind::Set);
    EXPECT_EQ(c.Name, "SceneManager.Lifes");

    // A leading sign makes the clock move by an amount; a date and time, as in the case below,
    // sets it instead.
    c = ParseOne("clock +24");
    EXPECT_EQ(c.Kind, CommandKind::ClockMove);
    EXPECT_DOUBLE_EQ(c.Number, 24);
    c = ParseOne("clock -0.5");
    EXPECT_DOUBLE_EQ(c.Number, -0.5);

    // The month comes first, and 29 February is valid because 2028 is a leap year. The parentheses
    // around the DateTime keep the macro from splitting its arguments at the commas inside the
    // braces.
    c = ParseOne("clock \"02/29/2028 23:59:59\"");
    EXPECT_EQ(c.Kind, CommandKind::ClockSet);
    EXPECT_EQ(c.Moment, (eng::DateTime{2028, 2, 29, 23, 59, 59}));

    c = ParseOne("dump");
    EXPECT_EQ(c.Kind, CommandKind::Dump);

    c = ParseOne("expect state.SceneManager.ScoreLimitations.0 >= 30");
    EXPECT_EQ(c.Kind, CommandKind::Expect);
    EXPECT_EQ(c.Name, "state.SceneManager.ScoreLimitations.0");
    EXPECT_EQ(c.Op, ExpectOp::GreaterEqual);
    EXPECT_EQ(c.Value, "30");
}

TEST(ScriptParse, CommandsKeepTheirLineNumbersAndTheirText) {
    Script script = ParseScript("# start\n\nframes 2   # settle\n  press \"Play Button\"\n");
    ASSERT_TRUE(script.Ok());
    ASSERT_EQ(script.Commands.size(), 2u);
    EXPECT_EQ(script.Commands[0].Line, 3);
    EXPECT_EQ(script.Commands[0].Text, "frames 2");
    EXPECT_EQ(script.Commands[1].Line, 4);
    EXPECT_EQ(script.Commands[1].Text, "press \"Play Button\"");
}

TEST(ScriptParse, EveryOperatorHasItsWord) {
    // Each word goes to its operator and back, so two words mapped to the same operator would fail
    // for one of them.
    for (const char* word : {"==", "!=", "<", "<=", ">", ">=", "has", "lacks"}) {
        auto op = ParseExpectOp(word);
        ASSERT_TRUE(op.has_value()) << word;
        EXPECT_EQ(ExpectOpWord(*op), word);
    }
    EXPECT_FALSE(ParseExpectOp("=").has_value());
    EXPECT_FALSE(ParseExpectOp("HAS").has_value());
}

TEST(ScriptParse, EveryBadLineIsReportedWithItsNumber) {
    Script script = ParseScript("frames 1\nfrmaes 1\ndump\nexpect time ~ 1\n\"open\n");
    EXPECT_FALSE(script.Ok());
    EXPECT_THAT(script.Errors, ElementsAre("line 2: unknown command \"frmaes\"",
                                           "line 4: \"~\" is not one of == != < <= > >= has lacks",
                                           "line 5: a quote is not closed"));
}

TEST(ScriptParse, ChecksNamesAgainstTheGameWhenGivenACheck) {
    ScriptCheck check;
    check.SceneExists = [](std::string_view name) { return name == "Menu"; };
    check.FieldProblem = ClassFieldProblem;  // the test binary's fields: swapline::testing::Probe
    // The field is static and shared by the whole test binary, so the test compares with the value
    // found here, not with an assumed default.
    const int countBefore = testing::Probe::Count.Get();
    Script script = ParseScript(
        "scene Menu\n"
        "scene Elsewhere\n"
        "set Probe.Count 7\n"
        "set Probe.Count seven\n"
        "set Probe.Speed 0.5\n"
        "set Probe.Enabled maybe\n"
        "set Probe.Limits [1,2,3,4]\n"
        "set Probe.Limits 1,2,3\n"
        "set Probe.Mode \"any text\"\n"
        "set Probe.Missing 1\n",
        check);
    EXPECT_THAT(script.Errors,
                ElementsAre("line 2: no scene named \"Elsewhere\"",
                            "line 4: \"seven\" is not an integer for \"Probe.Count\"",
                            "line 6: \"maybe\" is not a bool (true or false) for \"Probe.Enabled\"",
                            "line 8: \"1,2,3\" is not a list of 4 integers (1,2,3) for \"Probe.Limits\"",
                            "line 10: no class-wide field \"Probe.Missing\""));
    // The check writes nothing.
    EXPECT_EQ(testing::Probe::Count.Get(), countBefore);
}

}  // namespace
}  // namespace swapline::qa
