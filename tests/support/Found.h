#pragma once
// Lookups that a test relies on: an object by name, a component on it, a session. A helper that hands
// out a reference cannot return "nothing", and dereferencing a failed lookup would take the whole
// test binary down with every test after it. Found records a failure that names what is missing, at
// the line of the test that asked, and then throws NotFound to leave the test; gtest catches it and
// reports the test as failed, and the other tests run on.
//
//     template <class T>
//     T& Controller(std::source_location where = std::source_location::current()) {
//         eng::Object& controller = Found(world.Find("GameController"), "no object GameController", where);
//         return Found(controller.Get<T>(), "no component on GameController", where);
//     }

#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace swapline::testing {

// Thrown by Found after the failure is recorded. A test that checks the failure itself catches it.
class NotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
T& Found(T* found, std::string_view missing, std::source_location where = std::source_location::current()) {
    if (found) return *found;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << missing;
    throw NotFound(std::string(missing));
}

}  // namespace swapline::testing
