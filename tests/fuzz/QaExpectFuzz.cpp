// The QA runner's `expect PATH OP VALUE` on any path and value, against a real dump of the menu and a
// few values of every kind: it never fails otherwise than by not holding; a path that leads nowhere
// holds for no operator; and where two operators are each other's opposite and both apply, exactly
// one of them holds.

#include <memory>
#include <string>

#include "app/core/GameSession.h"
#include "app/qa/Dump.h"
#include "app/qa/Expect.h"
#include "app/qa/GameDriver.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

const qa::Json& State() {
    static const qa::Json state = [] {
        std::string error;
        SessionConfig config;
        config.Now = eng::DateTime{2027, 1, 15, 10, 0, 0};
        std::unique_ptr<GameSession> session = GameSession::Create(config, error);
        if (!session) Broken("no session: " + error);
        qa::GameDriver driver(*session);
        driver.Run(2.5);
        qa::Json json = qa::Dump(*session).Take();
        json["fuzz"] = qa::Json::parse(R"({"a.b": 1, "a": {"c": [1, "2", true, null, [3], {"x": 4}, -0.0, 1e308]},
            "nan": "nan", "inf": "inf", "plus": "+5", "digits": "12abc", "empty": "", "obj": {}, "list": []})");
        return json;
    }();
    return state;
}

}  // namespace

int QaExpect(const uint8_t* data, size_t size) {
    const std::string_view text = AsText(data, size);
    const size_t newline = text.find('\n');
    const std::string_view path = text.substr(0, newline);
    const std::string_view value = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);

    using Op = qa::ExpectOp;
    const Op ops[] = {Op::Equal, Op::NotEqual, Op::Less, Op::LessEqual, Op::Greater, Op::GreaterEqual, Op::Has, Op::Lacks};
    qa::ExpectResult results[std::size(ops)];
    for (size_t i = 0; i < std::size(ops); ++i) {
        results[i] = qa::Evaluate(State(), path, ops[i], value);
        Check(!results[i].Actual.empty(), "a check without the value it found");
        Check(!results[i].Held || results[i].Why.empty(), "a check that held and says why it did not");
    }
    if (qa::FindPath(State(), path) == nullptr) {
        for (const qa::ExpectResult& result : results) Check(!result.Held, "a check held on a missing path");
        return 0;
    }
    const auto opposite = [&](Op a, Op b) {
        const qa::ExpectResult& x = results[static_cast<size_t>(a)];
        const qa::ExpectResult& y = results[static_cast<size_t>(b)];
        if (x.Why.empty() && y.Why.empty())
            Check(x.Held != y.Held, "two opposite checks both held or both failed: " + std::string(text));
    };
    opposite(Op::Equal, Op::NotEqual);
    opposite(Op::Less, Op::GreaterEqual);
    opposite(Op::LessEqual, Op::Greater);
    opposite(Op::Has, Op::Lacks);
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(QaExpect)
#endif
