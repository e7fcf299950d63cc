#pragma once
// Development log of the engine and the game. Lines are kept in a bounded
// in-memory list (the QA runner's dump drains it) and echoed to stderr when
// echo is on (the desktop app turns it on; tests leave it off).

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    static void Write(std::string_view line);
    // Lines written since the last call; the list is emptied.
    static std::vector<std::string> Drain();
    static void SetEcho(bool echo);
    static void Clear();
};

}  // namespace eng
