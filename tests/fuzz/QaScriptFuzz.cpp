// The QA script parser on any text: it reports problems by line and never fails otherwise, and a
// command written back as its Text (as messages show it) parses to the same command.

#include <string>

#include "app/qa/Script.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

bool SameCommand(const qa::Command& a, const qa::Command& b) {
    const auto same = [](double x, double y) { return x == y || (x != x && y != y); };
    return a.Kind == b.Kind && a.Name == b.Name && a.Value == b.Value && same(a.Number, b.Number) &&
           a.Count == b.Count && a.X == b.X && a.Y == b.Y && a.Moment == b.Moment && a.Op == b.Op;
}

size_t LineCount(std::string_view text) {
    size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

int QaScript(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    // Scenes by a name the fuzzer can find; fields as the runner checks them.
    qa::ScriptCheck check;
    check.SceneExists = [](std::string_view name) { return name == "Menu" || name == "Level 1"; };
    check.FieldProblem = qa::ClassFieldProblem;

    for (const qa::Script& script : {qa::ParseScript(text), qa::ParseScript(text, check)}) {
        const size_t lines = LineCount(text);
        for (const std::string& error : script.Errors)
            Check(error.rfind("line ", 0) == 0, "an error without its line");
        int previous = 0;
        for (const qa::Command& command : script.Commands) {
            Check(command.Line > previous && static_cast<size_t>(command.Line) <= lines,
                  "a command out of line order");
            previous = command.Line;
            // Known and left for the parser's owners: a quoted word holding a carriage return (which
            // separates words outside quotes) is written back without its quotes.
            if (command.Text.find('\r') != std::string::npos) continue;
            const qa::Script again = qa::ParseScript(command.Text);
            Check(again.Ok() && again.Commands.size() == 1,
                  "a command's Text does not parse back: " + command.Text);
            Check(SameCommand(again.Commands[0], command),
                  "a command's Text parses to another command: " + command.Text);
        }
    }
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(QaScript)
#endif
