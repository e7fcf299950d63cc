/*
 * Checks one value of a state dump against an expected text and reports both the verdict and what
 * was found. Evaluate looks the value up with FindPath, then takes one of three routes: Has for
 * has / lacks, a whole JSON comparison when the expected text opens with a bracket or brace, and
 * Compare for scalars. The helpers report kinds that do not fit through `why`, and such a reason
 * fails the check whatever the operator, the negated ones included.
 */
#include "app/qa/Expect.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace swapline::qa {

namespace {

// The parts are views into the caller's text, which must outlive them. An empty path still gives
// one empty part, and "a..b" gives "a", "" and "b".
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t dot = path.find('.');
        parts.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return parts;
}

// The whole text must be used up, so "12px" is no number and stays a text. from_chars takes no
// leading plus, hence it is dropped first; "inf" and "nan" do parse but are turned away as not
// finite.
std::optional<double> AsNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return AsNumber(std::string_view(value.get_ref<const std::string&>()));
    return std::nullopt;
}

// Three-way comparison of a scalar with the expected text; nullopt when they do not compare.
std::optional<int> Compare(const Json& actual, std::string_view expected, bool orderWanted,
                           std::string& why) {
    if (actual.is_boolean() || actual.is_null()) {
        const std::string_view word = actual.is_null() ? "null" : (actual.get<bool>() ? "true" : "false");
        if (orderWanted) {
            why = "true, false and null have no order";
            return std::nullopt;
        }
        // The 1 means no more than "different"; the order operators were turned away just above.
        return word == expected ? 0 : 1;
    }
    if (actual.is_number() || actual.is_string()) {
        auto a = AsNumber(actual);
        auto e = AsNumber(expected);
        // The text "10" against 9 gives 1 here, where a byte comparison would put "10" first.
        if (a && e) return *a < *e ? -1 : (*a > *e ? 1 : 0);
        if (actual.is_number()) {
            why = "a number compares with numbers";
            return std::nullopt;
        }
        const std::string& text = actual.get_ref<const std::string&>();
        const int order = std::string_view(text).compare(expected);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    why = "a list or an object compares with has / lacks, or whole with a JSON value";
    return std::nullopt;
}

bool Has(const Json& actual, std::string_view expected, std::string& why) {
    if (actual.is_array()) {
        for (const Json& element : actual) {
            // An element of another kind, such as 5 against "Play", is just no match. Its reason
            // goes to a throwaway string, because one left in `why` would fail the whole check
            // even if a later element matched.
            std::string ignored;
            if (element.is_array() || element.is_object()) continue;
            if (auto order = Compare(element, expected, false, ignored); order && *order == 0) return true;
        }
        return false;
    }
    if (actual.is_object()) return actual.contains(expected);
    if (actual.is_string()) return actual.get_ref<const std::string&>().find(expected) != std::string::npos;
    why = "has / lacks look into a list, an object or a text";
    return false;
}

}  // namespace

// The result points into `root`, so it is good only while that JSON lives unchanged.
const Json* FindPath(const Json& root, std::string_view path) {
    const std::vector<std::string_view> parts = SplitPath(path);
    const Json* node = &root;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (node->is_array()) {
            size_t index = 0;
            const std::string_view part = parts[i];
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The word must be an index in full and inside the list: for three elements 0 to 2
            // work, while 3, -1 and 1x lead to null.
            if (error != std::errc() || end != part.data() + part.size() || index >= node->size())
                return nullptr;
            node = &(*node)[index];
        } else if (node->is_object()) {
            // The shortest run of words that names a key: most keys have no dots.
            std::string key(parts[i]);
            // With only the key "Score.Label", the lookup of Score misses, Label is joined on and
            // the second lookup hits. Moving `i` along here makes the outer loop go on after the
            // words already used. A shorter key that exists wins for good: there is no way back to
            // a longer one if the rest of the path fails below it.
            auto it = node->find(key);
            while (it == node->end() && i + 1 < parts.size()) {
                key += '.';
                key += parts[++i];
                it = node->find(key);
            }
            if (it == node->end()) return nullptr;
            node = &*it;
        } else {
            return nullptr;
        }
    }
    return node;
}

ExpectResult Evaluate(const Json& state, std::string_view path, ExpectOp op, std::string_view expected) {
    ExpectResult result;
    const Json* actual = FindPath(state, path);
    if (!actual) {
        result.Actual = "(missing)";
        result.Why = "nothing at " + std::string(path);
        return result;
    }
    result.Actual = Dump::ToLine(*actual);

    if (op == ExpectOp::Has || op == ExpectOp::Lacks) {
        const bool has = Has(*actual, expected, result.Why);
        // Without the test of Why, lacks would hold for a number or a bool, into which nothing can
        // look.
        result.Held = result.Why.empty() && (op == ExpectOp::Has ? has : !has);
        return result;
    }

    const bool orderWanted = op != ExpectOp::Equal && op != ExpectOp::NotEqual;
    if (!expected.empty() && (expected.front() == '[' || expected.front() == '{')) {
        // Parsing with exceptions off turns bad text into a discarded value, so a typing slip in a
        // script becomes a failed check with a reason instead of a throw.
        const Json value = Json::parse(expected, nullptr, false);
        if (value.is_discarded()) {
            result.Why = "the value is not valid JSON";
            return result;
        }
        if (orderWanted) {
            result.Why = "a JSON value compares with == and != only";
            return result;
        }
        // The JSON type keeps its keys in order and compares them in that order, so an expected
        // object must list its keys as the dump does.
        const bool same = *actual == value;
        result.Held = op == ExpectOp::Equal ? same : !same;
        return result;
    }

    // No order means the two kinds do not compare: Held stays false, for != as well, and Why
    // already holds the reason.
    const std::optional<int> order = Compare(*actual, expected, orderWanted, result.Why);
    if (!order) return result;
    switch (op) {
        case ExpectOp::Equal:
            result.Held = *order == 0;
            break;
        case ExpectOp::NotEqual:
            result.Held = *order != 0;
            break;
        case ExpectOp::Less:
            result.Held = *order < 0;
            break;
        case ExpectOp::LessEqual:
            result.Held = *order <= 0;
            break;
        case ExpectOp::Greater:
            result.Held = *order > 0;
            break;
        case ExpectOp::GreaterEqual:
            result.Held = *order >= 0;
            break;
        default:
            break;
    }
    return result;
}

}  // namespace swapline::qa
