#pragma once
// Names for the cases of parameterised tests. gtest allows only letters, digits and underscores in a
// test's name; TestName keeps the letters and digits of a text and turns every run of anything else
// into one underscore, so that a case reads by what it holds and keeps its name from run to run.

#include <cctype>
#include <string>
#include <string_view>

namespace swapline::testing {

inline std::string TestName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace swapline::testing
