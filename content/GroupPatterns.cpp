/*
 * Reads the track's group patterns from a line-based text into four sets, each a vector in which a
 * group stands at its own index. Parsing first collects groups in file order, checking each line
 * as it comes, then places them in their sets and checks what only the whole text can show:
 * duplicates, gaps and groups without rows. One problem anywhere makes the result empty, so
 * callers get a complete set of patterns or none. The text comes from a folder named in the
 * environment or from the built-in copy, and the outcome of the first request is kept for the rest
 * of the process.
 */
#include "content/GroupPatterns.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>

#include "BuiltInContent.h"
#include "platform/Log.h"

namespace swapline {

namespace {

// The words are views into the line, so anything that must outlive the text has to be copied out.
// A carriage return counts as a blank, which lets files with Windows line ends parse the same; a
// blank line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Case matters here, and N is valid only in a marker: a row leaves a lane empty with a dot
// instead.
bool IsMarkerWord(std::string_view word) { return word == "R" || word == "B" || word == "N"; }

// Capitals lay cubes and small letters lay lines. On an unknown word the output keeps its earlier
// value.
bool ParseLane(std::string_view word, LaneMark& out) {
    if (word.size() != 1) return false;
    switch (word[0]) {
        case 'R': out = LaneMark::RedCube; return true;
        case 'B': out = LaneMark::BlueCube; return true;
        case 'r': out = LaneMark::RedLine; return true;
        case 'b': out = LaneMark::BlueLine; return true;
        case '.': out = LaneMark::None; return true;
        default: return false;
    }
}

template <class T>
bool ParseNumber(std::string_view word, T& out) {
    T value{};
    // The whole word has to be consumed, so "6x" is refused, as is "+6", since from_chars takes no
    // plus sign. A number too large for T comes back as an error code. For floats "nan" and "inf"
    // do parse, so the callers' range checks have to turn them away.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// Returns a pointer into the object passed in, valid only while that object lives, or null for an
// unknown name. It therefore serves both to check a name and to find the vector to fill.
std::vector<GroupPattern>* SetOf(GroupPatterns& patterns, std::string_view name) {
    if (name == "red") return &patterns.Red;
    if (name == "blue") return &patterns.Blue;
    if (name == "cubes") return &patterns.TutorialCubes;
    if (name == "lines") return &patterns.TutorialLines;
    return nullptr;
}

}  // namespace

GroupPatterns GroupPatterns::Parse(std::string_view text, std::string_view sourceName,
                                   std::vector<std::string>& errors) {
    errors.clear();
    const std::string source(sourceName);
    // Counts every problem, including those beyond the reporting limit, because this count and not
    // the list of messages decides whether the result is usable.
    size_t problems = 0;
    auto fail = [&](int line, const std::string& what) {
        // A file of a million bad lines must not make a million log lines.
        if (++problems <= MaxReported) errors.push_back(source + ":" + std::to_string(line) + ": " + what);
    };

    std::vector<GroupPattern> groups;
    int lineNumber = 0;
    size_t pos = 0;
    // The comparison includes the end of the text so that a last line without a newline is still
    // read. A text ending in a newline gets one more, empty, pass, which only raises the line
    // number.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // The cut is made before splitting into words, so a comment may follow a group, row or
        // marker on the same line.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        if (words[0] == "group") {
            GroupPattern group;
            group.Line = lineNumber;
            if (words.size() < 3 || words.size() > 4) {
                fail(lineNumber, "a group is written \"group <red|blue|cubes|lines> <index> [double]\"");
                // A refused header adds no group, so the rows below it are checked against the
                // group before it and may cause further messages. The result is dropped in any
                // case once a problem is counted.
                continue;
            }
            group.Set = std::string(words[1]);
            // An empty object used only to ask whether the name is known. The placing step later
            // dereferences SetOf's result without a test and relies on this check.
            GroupPatterns probe;
            if (!SetOf(probe, group.Set)) {
                fail(lineNumber, "unknown set \"" + group.Set + "\" (use red, blue, cubes or lines)");
                continue;
            }
            if (!ParseNumber(words[2], group.Index) || group.Index < 0) {
                fail(lineNumber, "the index \"" + std::string(words[2]) + "\" is not a whole number of 0 or more");
                continue;
            }
            // This bound also limits how far the set's vector can be resized when the group is
            // placed.
            if (group.Index > MaxIndex) {
                fail(lineNumber, "the index " + std::to_string(group.Index) + " is above the highest, " +
                                     std::to_string(MaxIndex) + " (the spawner draws up to 14)");
                continue;
            }
            if (words.size() == 4) {
                if (words[3] != "double") {
                    fail(lineNumber, "unknown word \"" + std::string(words[3]) + "\" after the index (only \"double\")");
                    continue;
                }
                group.Double = true;
            }
            groups.push_back(std::move(group));
            continue;
        }

        // A row of the group above.
        if (groups.empty()) {
            fail(lineNumber, "a row before the first \"group\" line");
            continue;
        }
        GroupPattern& group = groups.back();
        const float limit = group.Double ? DoubleLength : SingleLength;
        // No lane mark is written ">", so the second word alone tells a marker from a row.
        if (words.size() >= 2 && words[1] == ">") {
            // A lane marker: "<z> > <left> <right>".
            if (words.size() != 4 || !IsMarkerWord(words[2]) || !IsMarkerWord(words[3])) {
                fail(lineNumber,
                     "a lane marker is written \"<z> > <left> <right>\" with R, B or N, for example "
                     "\"-0.6 > R B\"");
                continue;
            }
            PatternMarker marker;
            marker.Line = lineNumber;
            // The lower bound is written as a negated comparison because every comparison with NaN
            // is false: a plain "less than" would let "nan" through.
            if (!ParseNumber(words[0], marker.Z) || !(marker.Z >= -MarkerLead) || marker.Z >= limit) {
                fail(lineNumber, "the marker's distance \"" + std::string(words[0]) +
                                     "\" is not a number from -1.5 to below " +
                                     std::to_string(static_cast<int>(limit)));
                continue;
            }
            if (group.Markers.size() == MaxRows) {
                fail(lineNumber, "group " + group.Set + " " + std::to_string(group.Index) +
                                     " has more than " + std::to_string(MaxRows) + " lane markers");
                continue;
            }
            // Both comparisons are strict. After a row at 6, a marker at 6 is refused and one at
            // 6.5 is accepted. Several markers may follow each other before the same row.
            if ((!group.Markers.empty() && marker.Z <= group.Markers.back().Z) ||
                (!group.Rows.empty() && marker.Z <= group.Rows.back().Z)) {
                fail(lineNumber, "lane markers go forward and stand before the row they announce");
                continue;
            }
            marker.Stete = std::string(words[2]) + " " + std::string(words[3]);
            // The index the next accepted row will get: 0 for a marker above the first row, 2
            // after two rows. Whether that row ever comes is checked once all lines are read.
            marker.Row = group.Rows.size();
            group.Markers.push_back(std::move(marker));
            continue;
        }
        if (group.Rows.size() == MaxRows) {
            fail(lineNumber, "group " + group.Set + " " + std::to_string(group.Index) + " has more than " +
                                 std::to_string(MaxRows) + " rows");
            continue;
        }
        if (words.size() != 3) {
            fail(lineNumber, "a row is written \"<z> <left> <right>\", for example \"6 R .\"");
            continue;
        }
        PatternRow row;
        row.Line = lineNumber;
        if (!ParseNumber(words[0], row.Z) || !(row.Z >= 0) || row.Z >= limit) {
            fail(lineNumber, "the distance \"" + std::string(words[0]) + "\" is not a number from 0 to below " +
                                 std::to_string(static_cast<int>(limit)) + (group.Double ? " (double group)" : ""));
            continue;
        }
        bool lanesOk = true;
        // Both lanes are tried even if the first fails, so one pass reports both bad marks.
        for (int lane = 0; lane < 2; ++lane) {
            if (!ParseLane(words[1 + lane], row.Lanes[lane])) {
                fail(lineNumber, "unknown lane mark \"" + std::string(words[1 + lane]) +
                                     "\" (use R or B for a cube, r or b for a line, . for nothing)");
                lanesOk = false;
            }
        }
        if (!lanesOk) continue;
        if (row.Lanes[0] == LaneMark::None && row.Lanes[1] == LaneMark::None) {
            fail(lineNumber, "the row lays nothing in either lane");
            continue;
        }
        if (!group.Rows.empty() && row.Z <= group.Rows.back().Z) {
            fail(lineNumber, "rows must go forward: this one is not further than the row above");
            continue;
        }
        // The last marker is still waiting for its row when its index equals the number of rows so
        // far. Markers only go forward, so lying beyond the last one is enough: after a marker at
        // 4.4, a row at 4.4 is refused and one at 6 passes.
        if (!group.Markers.empty() && group.Markers.back().Row == group.Rows.size() &&
            row.Z <= group.Markers.back().Z) {
            fail(lineNumber, "a row must lie beyond the lane marker that announces it");
            continue;
        }
        group.Rows.push_back(row);
    }

    GroupPatterns patterns;
    std::map<std::pair<std::string, int>, int> seen;
    for (GroupPattern& group : groups) {
        if (group.Rows.empty()) fail(group.Line, "group " + group.Set + " " + std::to_string(group.Index) + " has no rows");
        // Looking at the last marker is enough, since row indexes never fall from one marker to
        // the next.
        if (!group.Markers.empty() && group.Markers.back().Row >= group.Rows.size())
            fail(group.Markers.back().Line, "the lane marker announces no row: a row must follow it");
        // emplace leaves an existing entry alone, so the message for a duplicate names the line of
        // the first definition.
        auto [it, fresh] = seen.emplace(std::make_pair(group.Set, group.Index), group.Line);
        if (!fresh)
            fail(group.Line, "group " + group.Set + " " + std::to_string(group.Index) + " is already defined on line " +
                                 std::to_string(it->second));
        std::vector<GroupPattern>& set = *SetOf(patterns, group.Set);
        // Groups may come in any order; growing the vector leaves default patterns in the slots
        // between, to be filled by later groups or reported below.
        if (static_cast<size_t>(group.Index) >= set.size()) set.resize(static_cast<size_t>(group.Index) + 1);
        set[static_cast<size_t>(group.Index)] = std::move(group);
    }
    // The spawner draws indexes from a range, so a set has no holes.
    for (const char* name : {"red", "blue", "cubes", "lines"}) {
        const std::vector<GroupPattern>& set = *SetOf(patterns, name);
        // Line numbers start at 1, so a line of 0 marks a slot no group filled; a group defined
        // without rows is not reported a second time here. With only cubes 0 and 2 defined, 1 is
        // reported missing. An empty set passes.
        for (size_t i = 0; i < set.size(); ++i)
            if (set[i].Rows.empty() && set[i].Line == 0)
                fail(lineNumber, std::string("group ") + name + " " + std::to_string(i) + " is missing (set " + name +
                                     " goes up to " + std::to_string(set.size() - 1) + ")");
    }
    if (problems > MaxReported)
        errors.push_back(source + ": and " + std::to_string(problems - MaxReported) + " more problems");
    if (problems > 0) return {};
    return patterns;
}

GroupPatterns GroupPatterns::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
    const std::string name = file.string();
    // Opened without waiting (a FIFO would hold the open until a writer came) and then asked what it
    // is: only a regular file is read, and never more than a patterns file can be, whatever its size
    // said (a device such as /dev/zero has none and never ends).
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        errors = {name + ": cannot be read (" + std::strerror(errno) + ")"};
        return {};
    }
    // Closes the descriptor on every way out from here on, the early returns and an exception
    // while the text grows included.
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{fd};
    struct stat status {};
    // Asks about the open descriptor rather than the path, so the answer concerns the very file
    // that is read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        errors = {name + ": cannot be read (" + std::strerror(errno) + ")"};
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        errors = {name + ": not a regular file (" +
                  (S_ISDIR(status.st_mode) ? "a folder" : "a device, a pipe or a socket") + "); it is not read"};
        return {};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > MaxFileBytes) {
        errors = {name + ": " + std::to_string(status.st_size) + " bytes, larger than a patterns file can be (" +
                  std::to_string(MaxFileBytes) + ")"};
        return {};
    }
    std::string text;
    char buffer[16384];
    // Goes on at exactly the limit, since only another read can tell a file that ends there from
    // one that has grown. The text can exceed the limit by at most one buffer.
    while (text.size() <= MaxFileBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            errors = {name + ": cannot be read (" + std::strerror(errno) + ")"};
            return {};
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    if (text.size() > MaxFileBytes) {
        errors = {name + ": grew past " + std::to_string(MaxFileBytes) +
                  " bytes while being read, larger than a patterns file can be"};
        return {};
    }
    GroupPatterns patterns = Parse(text, name, errors);
    // A file of nothing but comments or blank lines parses without a problem, so its lack of
    // groups has to be reported here.
    if (errors.empty() && patterns.Red.empty() && patterns.Blue.empty() && patterns.TutorialCubes.empty() &&
        patterns.TutorialLines.empty()) {
        errors = {name + ": holds no groups" + (text.empty() ? " (the file is empty)" : "")};
    }
    return patterns;
}

// An empty path means that the variable is unset or empty; whether the file exists is left to
// Load.
std::filesystem::path GroupPatterns::Locate() {
    // A designer trying out patterns points the game at the folder being edited; otherwise the game
    // plays the copy built into it, so an installed game needs no folder beside it.
    const char* dir = std::getenv("SWAPLINE_CONTENT_DIR");
    if (!dir || !dir[0]) return {};
    return std::filesystem::path(dir) / "groups.txt";
}

// The static is initialised on the first call, so later changes to the variable or the file have
// no effect until the game is started again.
const GroupPatterns& GroupPatterns::Game() {
    // Read while the first run scene is built: nothing may escape from here, or the game ends.
    static const GroupPatterns patterns = [] {
        try {
            std::vector<std::string> errors;
            GroupPatterns loaded;
            if (const std::filesystem::path file = Locate(); !file.empty()) {
                // A failed load does not fall back to the built-in copy: the game then has no
                // groups, and the log says why.
                loaded = Load(file, errors);
                if (!errors.empty())
                    eng::Log::Write("the group patterns of SWAPLINE_CONTENT_DIR cannot be used: no groups");
            } else {
                loaded = Parse(BuiltInContent("groups.txt"), "content/groups.txt (built in)", errors);
            }
            for (const std::string& error : errors) eng::Log::Write(error);
            return loaded;
        } catch (const std::exception& failure) {
            // Returning an empty value here completes the static's initialisation; an exception
            // leaving the lambda would make the next call try again.
            eng::Log::Write(std::string("the group patterns cannot be read (") + failure.what() + "): no groups");
            return GroupPatterns{};
        }
    }();
    return patterns;
}

}  // namespace swapline
