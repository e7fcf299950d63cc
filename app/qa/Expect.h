#pragma once
// `expect PATH OP VALUE`: a check of the state dump.
//
// The path walks the dump's JSON by dotted words; a number picks an element of a list
// (state.SceneManager.ScoreLimitations.0). A key that itself holds dots is found too
// (texts.Score.Label reaches the key "Score.Label" when there is no "Score").
//
// How values compare:
// - When both sides read as numbers (a JSON number, or a text that is a plain number, against a
//   number), they compare as numbers; otherwise as texts, byte by byte.
// - true, false and null compare with == and != only.
// - A value written as JSON ([30,70,200,500] or {...}) compares whole with == and != only.
// - has / lacks: a list has an element equal to the value (by the same rules), an object has the
//   key, a text has the value as a part.
// A path that leads nowhere fails every check.

#include <string>
#include <string_view>

#include "app/qa/Dump.h"
#include "app/qa/Script.h"

namespace swapline::qa {

struct ExpectResult {
    bool Held = false;
    std::string Actual;  // the value found, as JSON, or "(missing)"
    std::string Why;     // when it did not hold for a reason beyond the values differing
};

// The value at the path, or null.
const Json* FindPath(const Json& root, std::string_view path);

ExpectResult Evaluate(const Json& state, std::string_view path, ExpectOp op, std::string_view expected);

}  // namespace swapline::qa
