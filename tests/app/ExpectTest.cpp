// expect's paths and comparisons over a dump-shaped state.

#include <gtest/gtest.h>

#include "app/qa/Expect.h"
#include "tests/support/ParamName.h"

namespace swapline::qa {
namespace {

// Checks Evaluate, which follows a dotted path into a JSON state, compares what it finds with a
// value given as text, and reports whether the check held, the actual value and a reason. A table
// of cases covers the outcome for each kind of value, and a separate test covers the texts of a
// failure. All of them read this one state, parsed on the first call and const afterwards, so no
// case can affect another. Changing a value here can change the expected result of several cases.
const Json& State() {
    static const Json state = Json::parse(R"({
        "frame": 120, "time": 2.0, "timeScale": 0.0, "scene": "Level 1",
        "prefs": {"TotalCoins": 300, "HardshipLevel": "Medium", "ChanceTime": "01/15/2027 10:00:00"},
        "state": {"SceneManager": {"Lifes": 3, "IsGameover": false, "ScoreLimitations": [30, 70, 200, 500]},
                  "CameraController": {"speed": 0.1}},
        "texts": {"TheScore": "12", "Score.Label": "Score", "Best Score": "Best: 40"},
        "shown": ["GameoverPanel", "Red Runner"],
        "buttons": [{"name": "Play", "binding": "SceneManager.Play", "argument": "", "interactable": true}],
        "anims": {}, "log": [], "objects": 42
    })");
    return state;
}

// One row of the table: the check as a tester would write it, and whether it should hold. The
// pointers refer to string literals, so copying a row is cheap and nothing needs freeing.
struct Case {
    const char* Path;
    ExpectOp Op;
    const char* Value;
    bool Held;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would show the row as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.Path << ' ' << ExpectOpWord(c.Op) << ' ' << c.Value << (c.Held ? ", holds" : ", fails");
}

// Gives each operator a word made of letters, because GoogleTest allows only letters, digits and
// underscores in test names.
std::string OpName(ExpectOp op) {
    // There is no default, so compilers that check switches over enums can warn when an operator
    // is added but not named here.
    switch (op) {
        case ExpectOp::Equal:
            return "Equal";
        case ExpectOp::NotEqual:
            return "NotEqual";
        case ExpectOp::Less:
            return "Less";
        case ExpectOp::LessEqual:
            return "LessEqual";
        case ExpectOp::Greater:
            return "Greater";
        case ExpectOp::GreaterEqual:
            return "GreaterEqual";
        case ExpectOp::Has:
            return "Has";
        case ExpectOp::Lacks:
            return "Lacks";
    }
    return "Op";
}

// Needs no set-up or members, since the cases share only the const state.
class ExpectCases : public ::testing::TestWithParam<Case> {};

TEST_P(ExpectCases, HoldsOrNot) {
    const Case& c = GetParam();
    const ExpectResult result = Evaluate(State(), c.Path, c.Op, c.Value);
    // The message carries the actual value and the reason, so a failing row can be understood
    // without a debugger.
    EXPECT_EQ(result.Held, c.Held) << c.Path << " " << ExpectOpWord(c.Op) << " " << c.Value << ": actual "
                                   << result.Actual << " " << result.Why;
}

using enum ExpectOp;
// Two rules explain most of the failing rows. A check that cannot be made fails whichever way it
// is put: 300 against "many" fails both Equal and NotEqual, and a missing prefs.BestScore fails
// even Lacks. Has looks for a whole element in a list but for a part in a text, so "Red" is not in
// shown although "Red Runner" is, while "40" is in "Best: 40". The number 42 has no parts, so Has
// "4" fails. For texts.Score.Label there is no key Score, so the rest of the path is tried as one
// key.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, ExpectCases,
    ::testing::Values(
        // Numbers compare numerically, whatever their JSON form.
        Case{"prefs.TotalCoins", Equal, "300", true}, Case{"prefs.TotalCoins", Equal, "300.0", true},
        Case{"prefs.TotalCoins", Equal, "299", false}, Case{"prefs.TotalCoins", NotEqual, "299", true},
        Case{"prefs.TotalCoins", Less, "1000", true}, Case{"prefs.TotalCoins", LessEqual, "300", true},
        Case{"prefs.TotalCoins", Greater, "300", false}, Case{"prefs.TotalCoins", GreaterEqual, "300", true},
        Case{"time", Equal, "2", true}, Case{"timeScale", Equal, "0", true},
        Case{"state.CameraController.speed", Equal, "0.1", true},
        // A text that holds a plain number compares as one: "12" > "9" although not as text.
        Case{"texts.TheScore", Greater, "9", true}, Case{"texts.TheScore", Equal, "12", true},
        // Texts compare as texts.
        Case{"scene", Equal, "Level 1", true}, Case{"scene", Equal, "level 1", false},
        Case{"prefs.HardshipLevel", Less, "Medium2", true},
        Case{"prefs.HardshipLevel", NotEqual, "Hard", true},
        Case{"texts.Best Score", Equal, "Best: 40", true},
        // A number against a word does not compare.
        Case{"prefs.TotalCoins", Equal, "many", false}, Case{"prefs.TotalCoins", NotEqual, "many", false},
        // Booleans: == and != only.
        Case{"state.SceneManager.IsGameover", Equal, "false", true},
        Case{"state.SceneManager.IsGameover", NotEqual, "true", true},
        Case{"state.SceneManager.IsGameover", Equal, "0", false},
        Case{"state.SceneManager.IsGameover", Less, "true", false},
        // Lists: indexes, has / lacks, and whole values written as JSON.
        Case{"state.SceneManager.ScoreLimitations.0", Equal, "30", true},
        Case{"state.SceneManager.ScoreLimitations.3", Equal, "500", true},
        Case{"state.SceneManager.ScoreLimitations.4", Equal, "500", false},
        Case{"state.SceneManager.ScoreLimitations", Has, "200", true},
        Case{"state.SceneManager.ScoreLimitations", Lacks, "580", true},
        Case{"state.SceneManager.ScoreLimitations", Equal, "[30,70,200,500]", true},
        Case{"state.SceneManager.ScoreLimitations", Equal, "[30, 70, 200, 500.0]", true},
        Case{"state.SceneManager.ScoreLimitations", NotEqual, "[580,670,800,1400]", true},
        Case{"state.SceneManager.ScoreLimitations", Equal, "[30,70", false},
        Case{"state.SceneManager.ScoreLimitations", Less, "[1]", false},
        Case{"state.SceneManager.ScoreLimitations", Equal, "30", false},
        Case{"shown", Has, "GameoverPanel", true}, Case{"shown", Has, "Red", false},
        Case{"shown", Lacks, "PausePanel", true}, Case{"shown", Lacks, "Red Runner", false},
        Case{"buttons.0.binding", Equal, "SceneManager.Play", true},
        Case{"buttons.0.interactable", Equal, "true", true}, Case{"buttons.1.name", Equal, "Play", false},
        // Objects have keys; texts have parts.
        Case{"prefs", Has, "TotalCoins", true}, Case{"prefs", Lacks, "BestScore", true},
        Case{"texts.Best Score", Has, "40", true}, Case{"objects", Has, "4", false},
        // A key with dots in it is still found.
        Case{"texts.Score.Label", Equal, "Score", true},
        // Nothing at the path fails every check.
        Case{"prefs.BestScore", Equal, "0", false}, Case{"prefs.BestScore", NotEqual, "0", false},
        Case{"prefs.BestScore", Lacks, "x", false}, Case{"frame.x", Equal, "1", false},
        Case{"shown.first", Equal, "GameoverPanel", false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Path, operator and value together keep the names apart, which GoogleTest requires within
        // a suite; a repeated row would clash.
        const Case& c = info.param;
        return swapline::testing::TestName(std::string(c.Path) + " " + OpName(c.Op) + " " + c.Value);
    });

TEST(Expect, AFailureGivesTheActualValueAndWhy) {
    // Nothing is found, so Actual holds a placeholder without quotes, which tells it from a real
    // text, and Why names the path.
    ExpectResult missing = Evaluate(State(), "prefs.BestScore", ExpectOp::Equal, "1");
    EXPECT_EQ(missing.Actual, "(missing)");
    EXPECT_EQ(missing.Why, "nothing at prefs.BestScore");

    // The comparison was made and simply did not hold, so Why stays empty. Actual is written as
    // JSON, hence the quotes around the text.
    ExpectResult differs = Evaluate(State(), "prefs.HardshipLevel", ExpectOp::Equal, "Hard");
    EXPECT_EQ(differs.Actual, "\"Medium\"");
    EXPECT_EQ(differs.Why, "");

    // A list has no order against a number, so the check fails with a reason. Actual shows the
    // whole list as compact JSON without spaces.
    ExpectResult list = Evaluate(State(), "shown", ExpectOp::Greater, "1");
    EXPECT_EQ(list.Actual, "[\"GameoverPanel\",\"Red Runner\"]");
    // Only the presence of a reason is checked, so its wording may change freely.
    EXPECT_NE(list.Why, "");
}

}  // namespace
}  // namespace swapline::qa
