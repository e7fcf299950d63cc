#pragma once
// The QA script: one command per line, read and checked as a whole before anything runs.
//
// Words are separated by spaces or tabs; a word with spaces is written in double quotes (inside
// them \" is a quote and \\ a backslash); `#` outside quotes starts a comment. Commands:
//
//   scene NAME                      load the scene by name
//   run SECONDS | frames N          advance that much real time, or that many frames
//   tap [X Y]                       a finger down and up one frame later (canvas units, 1080x1920)
//   touch down ID X Y | touch up ID fingers held across commands (ID 0..99)
//   press TARGET [ARG]              tap the button named by object name or "Class.Operation" binding
//   hold TARGET [ARG] | release TARGET
//   type TARGET TEXT                replace an input field's text, firing its change event
//   pref int KEY VALUE | pref text KEY VALUE
//   set Class.Field VALUE           set a class-wide field
//   clock +HOURS | clock -HOURS | clock "MM/dd/yyyy HH:mm:ss"
//   dump                            print the state dump as one JSON line
//   expect PATH OP VALUE            OP: == != < <= > >= has lacks
//   ads fill on|off                 the scripted ad service answers requests, or gives request errors
//   ads show ok|error               its shows play, or end in a show error
//   ads close                       closes the video on screen (early, unless it closes by itself)
//   ads auto on|off                 shown videos play to their end and close by themselves, or wait
//   bot on [SKILL] | bot off        the computer player (app/qa/Bot.h, skill 0..1, default 1) plays
//                                   through the following run and frames commands, or stops
//
// A line that breaks these rules is an error "line N: what is wrong"; every such line is reported.
// With a ScriptCheck, names are checked too: scenes that are not registered, class-wide fields that
// do not exist or values of the wrong kind for them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

namespace swapline::qa {

enum class CommandKind {
    Scene,
    Run,
    Frames,
    Tap,
    TouchDown,
    TouchUp,
    Press,
    Hold,
    Release,
    Type,
    PrefInt,
    PrefText,
    Set,
    ClockMove,
    ClockSet,
    Dump,
    Expect,
    AdsFill,
    AdsShow,
    AdsClose,
    AdsAuto,
    BotOn,
    BotOff,
};

enum class ExpectOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Has, Lacks };

struct Command {
    int Line = 0;
    CommandKind Kind = CommandKind::Dump;
    std::string Text;  // the command as written, without its comment
    // Words by role; which ones a command uses follows its form above.
    std::string Name;           // scene name, target, key, Class.Field, or expect's path
    std::string Value;          // argument, text, pref or field value, or expect's value
    double Number = 0;          // run seconds, clock hours, pref int value, bot skill
    int64_t Count = 0;          // frames, finger id, ads switch (1 on or ok, 0 off or error)
    std::optional<float> X, Y;  // tap and touch down
    eng::DateTime Moment;       // clock set
    ExpectOp Op = ExpectOp::Equal;
};

// Checks of names that need the game (the runner passes the session's).
struct ScriptCheck {
    std::function<bool(std::string_view)> SceneExists;
    // Null when the value suits the field "Class.Field"; otherwise what is wrong.
    std::function<std::optional<std::string>(std::string_view field, std::string_view value)> FieldProblem;
};

struct Script {
    std::vector<Command> Commands;
    std::vector<std::string> Errors;  // "line N: what is wrong", in line order
    bool Ok() const { return Errors.empty(); }
};

Script ParseScript(std::string_view text, const ScriptCheck& check = {});

// Splits one line into words (quotes and comments as above). False, with the reason, for an
// unterminated quote or text stuck to a closing quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

// The word of an expect operator, and back.
std::optional<ExpectOp> ParseExpectOp(std::string_view word);
std::string_view ExpectOpWord(ExpectOp op);

// A field problem check against the engine's class-wide fields, for ScriptCheck::FieldProblem.
std::optional<std::string> ClassFieldProblem(std::string_view field, std::string_view value);

}  // namespace swapline::qa
