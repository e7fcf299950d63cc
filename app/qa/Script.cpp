/*
 * Turns script text into checked commands without running them. ParseScript cuts the text into
 * lines, SplitWords cuts a line into words, and LineParser matches the first word to a form,
 * checks the arguments and fills a Command. Problems travel as strings, an empty one meaning
 * success, and are collected with their line number, so one bad line does not hide the next. Names
 * that need the game are checked through the ScriptCheck callbacks, and ClassFieldProblem is ready
 * to serve as one. The ranges enforced here are what later code leans on when it narrows numbers
 * or reads the optional point.
 */
#include "app/qa/Script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/qa/Dump.h"
#include "platform/ClassField.h"
#include "platform/ui/UiRect.h"

namespace swapline::qa {

namespace {

// Both limits are inclusive. The messages in Run and Frames spell out the same numbers, so they
// have to change together.
constexpr double MaxRunSeconds = 1e6;
constexpr int64_t MaxFrames = 1'000'000'000;

// For messages only: quotes inside the text are not escaped. ParseScript does its own escaping
// when it builds Command::Text.
std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The whole text must be one finite number. `out` is written on success alone, so a default set by
// the caller survives a failure.
bool ParseDouble(std::string_view text, double& out) {
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" yields 12 but leaves `end`
    // short of the text and is refused. It also reads "inf" and "nan"; a NaN has to be stopped
    // here, because it would slip through range tests of the form x < 0 || x > limit.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Decimal, with an optional minus. No plus sign is stripped here, so "+5" fails, as do "2.5" and
// numbers beyond 64 bits.
bool ParseInteger(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Judges a path by its first word: "prefs.TotalCoins" passes if "prefs" is a dump field. Without a
// dot, find gives npos and substr takes the whole path. The deeper words are not looked at until
// the expect is evaluated.
bool KnownDumpField(std::string_view path) {
    const std::string_view root = path.substr(0, path.find('.'));
    for (std::string_view field : Dump::Fields)
        if (field == root) return true;
    return false;
}

// Parses the words of one line into a command, or says what is wrong.
class LineParser {
public:
    // Keeps references, so words, check and command must outlive the parser; ParseScript uses it
    // as a temporary within one statement.
    LineParser(const std::vector<std::string>& words, const ScriptCheck& check, Command& command)
        : words_(words), check_(check), command_(command) {}

    // Empty when the line is a good command.
    std::string Parse() {
        // Needs at least one word; ParseScript skips blank and comment lines before coming here. A
        // failed parse can leave command_ partly filled, so the caller must drop it when the
        // result is not empty.
        const std::string& word = words_[0];
        if (word == "scene") return Scene();
        if (word == "run") return Run();
        if (word == "frames") return Frames();
        if (word == "tap") return Tap();
        if (word == "touch") return Touch();
        if (word == "press") return Button(CommandKind::Press, "press TARGET [ARG]");
        if (word == "hold") return Button(CommandKind::Hold, "hold TARGET [ARG]");
        if (word == "release") return Release();
        if (word == "type") return Type();
        if (word == "pref") return Pref();
        if (word == "set") return Set();
        if (word == "clock") return Clock();
        // No Kind is assigned because a new Command already starts as CommandKind::Dump.
        if (word == "dump") return Words(1, 1, "dump") ? "" : error_;
        if (word == "expect") return Expect();
        if (word == "ads") return Ads();
        if (word == "bot") return BotCommand();
        return "unknown command " + Quote(word);
    }

private:
    // Checks the number of words, the command word(s) included.
    bool Words(size_t least, size_t most, std::string_view usage) {
        // This has to pass before arguments are indexed, since the command methods read words_[1]
        // and up without a bounds check of their own. On failure the message waits in error_ for
        // the caller to return.
        if (words_.size() >= least && words_.size() <= most) return true;
        error_ = "usage: " + std::string(usage);
        return false;
    }

    // Takes two neighbouring words, so the caller must already have made sure that xIndex + 1
    // exists.
    std::string Point(size_t xIndex, std::string_view usage) {
        double x = 0, y = 0;
        if (!ParseDouble(words_[xIndex], x) || !ParseDouble(words_[xIndex + 1], y))
            return "X and Y must be numbers (usage: " + std::string(usage) + ")";
        // The edges count as on the screen. X and Y are set together or not at all, and the runner
        // depends on that when it tests X alone.
        if (x < 0 || x > eng::UiRect::CanvasWidth || y < 0 || y > eng::UiRect::CanvasHeight)
            return "the point " + words_[xIndex] + " " + words_[xIndex + 1] +
                   " lies off the screen (X 0..1080, Y 0..1920 from the top left)";
        command_.X = static_cast<float>(x);
        command_.Y = static_cast<float>(y);
        return "";
    }

    // The ID is kept in Count, which frame counts and ad switches use for other kinds. The range
    // 0..99 makes the runner's cast to int lossless.
    std::string Finger(size_t index, std::string_view usage) {
        int64_t id = 0;
        if (!ParseInteger(words_[index], id) || id < 0 || id > 99)
            return "the finger ID must be a whole number 0..99 (usage: " + std::string(usage) + ")";
        command_.Count = id;
        return "";
    }

    std::string Scene() {
        if (!Words(2, 2, "scene NAME")) return error_;
        command_.Kind = CommandKind::Scene;
        command_.Name = words_[1];
        // Without a SceneExists callback the name is accepted as it stands.
        if (check_.SceneExists && !check_.SceneExists(command_.Name))
            return "no scene named " + Quote(command_.Name);
        return "";
    }

    std::string Run() {
        if (!Words(2, 2, "run SECONDS")) return error_;
        command_.Kind = CommandKind::Run;
        // The parse stands first in the condition, so the limits are compared with a value that
        // was really read. Zero seconds is allowed.
        if (!ParseDouble(words_[1], command_.Number) || command_.Number < 0 ||
            command_.Number > MaxRunSeconds)
            return Quote(words_[1]) + " is not a number of seconds from 0 to 1000000";
        return "";
    }

    std::string Frames() {
        if (!Words(2, 2, "frames N")) return error_;
        command_.Kind = CommandKind::Frames;
        if (!ParseInteger(words_[1], command_.Count) || command_.Count < 0 || command_.Count > MaxFrames)
            return Quote(words_[1]) + " is not a whole number of frames from 0 to 1000000000";
        return "";
    }

    std::string Tap() {
        command_.Kind = CommandKind::Tap;
        // A bare tap leaves X and Y empty, which the runner takes as a tap without a point. One
        // coordinate alone makes two words and ends in the usage message.
        if (words_.size() == 1) return "";
        if (words_.size() != 3) return "usage: tap [X Y]";
        return Point(1, "tap [X Y]");
    }

    std::string Touch() {
        // The second word is matched before the count is checked, so "touch down 1" is answered
        // with the usage of touch down rather than the general one. The size test guards words_[1]
        // for a bare "touch".
        if (words_.size() >= 2 && words_[1] == "down") {
            if (!Words(5, 5, "touch down ID X Y")) return error_;
            command_.Kind = CommandKind::TouchDown;
            if (std::string problem = Finger(2, "touch down ID X Y"); !problem.empty()) return problem;
            return Point(3, "touch down ID X Y");
        }
        if (words_.size() >= 2 && words_[1] == "up") {
            if (!Words(3, 3, "touch up ID")) return error_;
            command_.Kind = CommandKind::TouchUp;
            return Finger(2, "touch up ID");
        }
        return "usage: touch down ID X Y, or touch up ID";
    }

    // Shared by press and hold, which differ in kind and usage text. An omitted ARG leaves Value
    // empty, exactly as if it had been written "".
    std::string Button(CommandKind kind, std::string_view usage) {
        if (!Words(2, 3, usage)) return error_;
        command_.Kind = kind;
        command_.Name = words_[1];
        if (words_.size() == 3) command_.Value = words_[2];
        // This happens when the target is written as "", the one way SplitWords yields an empty
        // word.
        if (command_.Name.empty()) return "the target is empty (usage: " + std::string(usage) + ")";
        return "";
    }

    std::string Release() {
        if (!Words(2, 2, "release TARGET")) return error_;
        command_.Kind = CommandKind::Release;
        command_.Name = words_[1];
        return "";
    }

    // TEXT is a single word, so text with spaces needs quotes; "" is accepted and gives an empty
    // text.
    std::string Type() {
        if (!Words(3, 3, "type TARGET TEXT")) return error_;
        command_.Kind = CommandKind::Type;
        command_.Name = words_[1];
        command_.Value = words_[2];
        return "";
    }

    std::string Pref() {
        if (!Words(4, 4, "pref int KEY VALUE, or pref text KEY VALUE")) return error_;
        command_.Name = words_[2];
        command_.Value = words_[3];
        if (command_.Name.empty()) return "the key is empty";
        // A text pref takes its value unchecked, so "pref text KEY 12" stores the characters,
        // while the int form goes on to parse them.
        if (words_[1] == "text") {
            command_.Kind = CommandKind::PrefText;
            return "";
        }
        if (words_[1] != "int") return "the kind must be int or text, not " + Quote(words_[1]);
        command_.Kind = CommandKind::PrefInt;
        int64_t value = 0;
        // ParseInteger reads 64 bits, so 2147483648 parses and is then refused by the range test
        // instead of wrapping round.
        if (!ParseInteger(words_[3], value) || value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max())
            return Quote(words_[3]) + " is not a 32-bit whole number";
        // A double holds every 32-bit integer exactly, so the trip through Number and back to
        // int32_t loses nothing.
        command_.Number = static_cast<double>(value);
        return "";
    }

    std::string Set() {
        if (!Words(3, 3, "set Class.Field VALUE")) return error_;
        command_.Kind = CommandKind::Set;
        command_.Name = words_[1];
        command_.Value = words_[2];
        // The first dot divides class from field, as in ClassFieldProblem. ".Field" has its dot at
        // 0 and "Class." has dot + 1 equal to the size, so both are refused.
        const size_t dot = command_.Name.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == command_.Name.size())
            return "a field is named Class.Field, not " + Quote(command_.Name);
        // With no callback only the form of the name is checked, not whether the field exists or
        // the value suits it.
        if (check_.FieldProblem)
            if (auto problem = check_.FieldProblem(command_.Name, command_.Value)) return *problem;
        return "";
    }

    std::string Clock() {
        if (!Words(2, 2, "clock +HOURS, or clock \"MM/dd/yyyy HH:mm:ss\"")) return error_;
        const std::string& word = words_[1];
        // The sign decides the form: "+24" and "-1.5" are hours to move by, while an unsigned "24"
        // is treated as a date stamp. The limit of a million hours holds in both directions.
        if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
            command_.Kind = CommandKind::ClockMove;
            if (!ParseDouble(word, command_.Number) || std::abs(command_.Number) > 1e6)
                return Quote(word) + " is not a number of hours";
            return "";
        }
        command_.Kind = CommandKind::ClockSet;
        auto moment = eng::ParseStamp(word);
        if (!moment) return Quote(word) + " is neither +HOURS nor a date stamp \"MM/dd/yyyy HH:mm:ss\"";
        command_.Moment = *moment;
        return "";
    }

    std::string Expect() {
        if (!Words(4, 4, "expect PATH OP VALUE")) return error_;
        command_.Kind = CommandKind::Expect;
        command_.Name = words_[1];
        command_.Value = words_[3];
        const std::string& path = command_.Name;
        // Together these tests guarantee that each part between dots has at least one character;
        // ".a", "a." and "a..b" all fail. VALUE is stored unexamined, as what it is compared with
        // is known only when the script runs.
        if (path.empty() || path.front() == '.' || path.back() == '.' || path.find("..") != std::string::npos)
            return Quote(path) + " is not a path (words joined by dots, like prefs.TotalCoins)";
        if (!KnownDumpField(path)) return Quote(path) + " does not start with a field of the dump";
        auto op = ParseExpectOp(words_[2]);
        if (!op) return Quote(words_[2]) + " is not one of == != < <= > >= has lacks";
        command_.Op = *op;
        return "";
    }

    std::string Ads() {
        if (words_.size() >= 2 && words_[1] == "close") {
            if (!Words(2, 2, "ads close")) return error_;
            command_.Kind = CommandKind::AdsClose;
            return "";
        }
        struct Switch {
            std::string_view Verb, On, Off;
            CommandKind Kind;
        };
        // One row per two-way switch: its word, the setting stored as 1, the setting stored as 0,
        // and the kind. The usage text is built from the row, but the closing message of this
        // method lists the forms by hand.
        static constexpr Switch switches[] = {{"fill", "on", "off", CommandKind::AdsFill},
                                              {"show", "ok", "error", CommandKind::AdsShow},
                                              {"auto", "on", "off", CommandKind::AdsAuto}};
        for (const Switch& s : switches) {
            // The size test comes first because a bare "ads" has no second word; it then matches
            // no row and falls through to the general usage.
            if (words_.size() < 2 || words_[1] != s.Verb) continue;
            const std::string usage =
                "ads " + std::string(s.Verb) + " " + std::string(s.On) + "|" + std::string(s.Off);
            if (!Words(3, 3, usage)) return error_;
            command_.Kind = s.Kind;
            if (words_[2] != s.On && words_[2] != s.Off)
                return "expected " + std::string(s.On) + " or " + std::string(s.Off) + ", not " +
                       Quote(words_[2]) + " (usage: " + usage + ")";
            command_.Count = words_[2] == s.On ? 1 : 0;
            return "";
        }
        return "usage: ads fill on|off, ads show ok|error, ads close, or ads auto on|off";
    }

    std::string BotCommand() {
        constexpr std::string_view usage = "bot on [SKILL], or bot off";
        if (words_.size() == 2 && words_[1] == "off") {
            command_.Kind = CommandKind::BotOff;
            return "";
        }
        // The order matters: the size is tested before words_[1] is read. Words serves here for
        // its verdict, since the same usage is returned for each of these mistakes.
        if (words_.size() < 2 || words_[1] != "on" || !Words(2, 3, usage))
            return "usage: " + std::string(usage);
        command_.Kind = CommandKind::BotOn;
        // Set before the optional SKILL is read, so "bot on" gives 1 and "bot on 0.4" replaces it
        // with 0.4.
        command_.Number = 1;
        if (words_.size() == 3 &&
            (!ParseDouble(words_[2], command_.Number) || command_.Number < 0 || command_.Number > 1))
            return Quote(words_[2]) + " is not a skill from 0 to 1 (usage: " + std::string(usage) + ")";
        return "";
    }

    const std::vector<std::string>& words_;
    const ScriptCheck& check_;
    Command& command_;
    std::string error_;
};

}  // namespace

// One pass over the line, with i at the next unread character. On failure `words` still holds the
// words found before the fault, so a caller should look at it only after true.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Reached at the start of a word. A '#' that touches an unquoted word ends that word
        // first, so "tap#note" gives "tap" and the next pass stops here.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash is an escape only before a quote or another backslash; elsewhere it
                // is kept, so "a\b" stays three characters. The bounds test stops a backslash at
                // the end of the line from reading past it.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word.push_back(c);
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
            // A comment may touch the closing quote, but other text may not: "a"b is an error
            // rather than the word ab.
            if (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
                error = "a closing quote must end its word";
                return false;
            }
        } else {
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
                if (line[i] == '"') {
                    error = "a quote must start its word";
                    return false;
                }
                word.push_back(line[i++]);
            }
        }
        // A quoted "" arrives here empty and is still pushed, so it counts as an argument.
        words.push_back(std::move(word));
    }
    return true;
}

std::optional<ExpectOp> ParseExpectOp(std::string_view word) {
    static constexpr std::pair<std::string_view, ExpectOp> ops[] = {
        {"==", ExpectOp::Equal},     {"!=", ExpectOp::NotEqual}, {"<", ExpectOp::Less},
        {"<=", ExpectOp::LessEqual}, {">", ExpectOp::Greater},   {">=", ExpectOp::GreaterEqual},
        {"has", ExpectOp::Has},      {"lacks", ExpectOp::Lacks},
    };
    // Whole words are compared, so "<" cannot match the start of "<=" and the order of the table
    // does not matter.
    for (const auto& [text, op] : ops)
        if (text == word) return op;
    return std::nullopt;
}

std::string_view ExpectOpWord(ExpectOp op) {
    switch (op) {
        case ExpectOp::Equal:
            return "==";
        case ExpectOp::NotEqual:
            return "!=";
        case ExpectOp::Less:
            return "<";
        case ExpectOp::LessEqual:
            return "<=";
        case ExpectOp::Greater:
            return ">";
        case ExpectOp::GreaterEqual:
            return ">=";
        case ExpectOp::Has:
            return "has";
        case ExpectOp::Lacks:
            return "lacks";
    }
    // Reached only by a value outside the enum.
    return "?";
}

// Nothing returned means the value fits. The name is split at its first dot; a missing dot and an
// unknown field end in the same message.
std::optional<std::string> ClassFieldProblem(std::string_view name, std::string_view value) {
    const size_t dot = name.find('.');
    const eng::FieldInfo* field = dot == std::string_view::npos
                                      ? nullptr
                                      : eng::ClassFields::Find(name.substr(0, dot), name.substr(dot + 1));
    if (!field) return "no class-wide field " + Quote(name);

    // The same parsers the field writes with, on scratch values, so the check changes nothing.
    const eng::FieldValue current = field->Read();
    bool fits = false;
    std::string kind;
    // The alternative the field holds now stands for its type. The case numbers follow the order
    // of types in eng::FieldValue, so reordering that variant means renumbering here.
    switch (current.index()) {
        case 0: {
            bool scratch = false;
            fits = eng::detail::ParseFieldText(value, scratch);
            kind = "a bool (true or false)";
            break;
        }
        case 1: {
            int scratch = 0;
            fits = eng::detail::ParseFieldText(value, scratch);
            kind = "an integer";
            break;
        }
        case 2: {
            float scratch = 0;
            fits = eng::detail::ParseFieldText(value, scratch);
            kind = "a number";
            break;
        }
        // Whatever is written fits, and `kind` stays empty because the message below is not
        // reached.
        case 3:
            fits = true;
            break;
        default: {
            // std::get throws if the variant holds something else, so a new alternative in
            // FieldValue needs its own case above. The present length of the list is the length
            // the new value must have.
            const size_t size = std::get<std::vector<int>>(current).size();
            kind = "a list of " + std::to_string(size) + " integers (1,2,3)";
            std::string_view items = value;
            // Brackets are optional and are dropped only as a pair.
            if (items.size() >= 2 && items.front() == '[' && items.back() == ']')
                items = items.substr(1, items.size() - 2);
            size_t count = 0;
            fits = true;
            while (fits) {
                const size_t comma = items.find(',');
                int scratch = 0;
                // With no comma left, substr(0, npos) takes the last item whole. For a field of
                // three, "1,2,3" makes three passes and fits; "1,2" ends with a count of 2 and is
                // refused below. A bad item ends the loop through `fits`.
                fits = eng::detail::ParseFieldText(items.substr(0, comma), scratch);
                ++count;
                if (comma == std::string_view::npos) break;
                items.remove_prefix(comma + 1);
            }
            fits = fits && count == size;
            break;
        }
    }
    if (fits) return std::nullopt;
    return Quote(value) + " is not " + kind + " for " + Quote(name);
}

Script ParseScript(std::string_view text, const ScriptCheck& check) {
    Script script;
    std::vector<std::string> words;
    int lineNumber = 0;
    size_t start = 0;
    // Equality lets an empty text, or the empty piece after a final newline, pass as a blank line.
    // Because start moves to end + 1, the last line leaves it beyond the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before the line is examined, so blank and comment lines keep the numbers in step
        // with the text.
        ++lineNumber;

        std::string problem;
        if (!SplitWords(line, words, problem)) {
            script.Errors.push_back("line " + std::to_string(lineNumber) + ": " + problem);
            continue;
        }
        if (words.empty()) continue;
        Command command;
        command.Line = lineNumber;
        problem = LineParser(words, check, command).Parse();
        if (!problem.empty()) {
            script.Errors.push_back("line " + std::to_string(lineNumber) + ": " + problem);
            continue;
        }
        // The command as written, for messages: its words, quoted where they need it.
        for (const std::string& word : words) {
            if (!command.Text.empty()) command.Text += ' ';
            // An empty word is quoted so that it stays visible. The word say "hi" has a space and
            // quotes, so it becomes "say \"hi\"" in the text.
            const bool plain = !word.empty() && word.find_first_of(" \t\"#\\") == std::string::npos;
            if (plain) {
                command.Text += word;
                continue;
            }
            command.Text += '"';
            for (char c : word) {
                if (c == '"' || c == '\\') command.Text += '\\';
                command.Text += c;
            }
            command.Text += '"';
        }
        script.Commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace swapline::qa
