#include "platform/Log.h"

#include <cstdio>
#include <deque>

namespace eng {
namespace {
// Bounded so a runaway logger cannot eat the memory of a long headless run.
constexpr size_t MaxKeptLines = 4096;
std::deque<std::string> keptLines;
bool echoOn = false;
}  // namespace

void Log::Write(std::string_view line) {
    if (echoOn) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (keptLines.size() == MaxKeptLines) keptLines.pop_front();
    keptLines.emplace_back(line);
}

std::vector<std::string> Log::Drain() {
    std::vector<std::string> lines(keptLines.begin(), keptLines.end());
    keptLines.clear();
    return lines;
}

void Log::SetEcho(bool echo) { echoOn = echo; }
void Log::Clear() { keptLines.clear(); }

}  // namespace eng
