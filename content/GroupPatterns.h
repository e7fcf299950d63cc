#pragma once
// The group patterns of the single run, read from the designers' file content/groups.txt: which
// cubes and lines each group template lays in the two lanes, and at what distance along the track.
//
// The file is read once per process. A file that is missing or does not parse gives empty sets and
// one log line per problem (the first MaxReported of them), each naming the file and the line; the
// spawner then lays no groups rather than wrong ones. Whatever the file holds, reading it takes
// bounded memory and time and throws nothing: indexes, rows and the file's size have limits far
// above what the designers use. The format is described at the top of groups.txt.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace swapline {

enum class LaneMark { None, RedCube, BlueCube, RedLine, BlueLine };

struct PatternRow {
    float Z = 0;                    // from the group's start, along the track
    std::array<LaneMark, 2> Lanes;  // [0] left lane, [1] right lane
    int Line = 0;                   // line of the file, for messages
};

// A lane marker of the versus tracks: where it stands and the colour order it wants of the pair
// that reaches it, left slot first ("R", "B" or "N" for either), for the row it announces: the first
// row beyond it, whose first object carries it.
struct PatternMarker {
    float Z = 0;        // from the group's start; may lie just before it
    std::string Stete;  // "R B", "N R", ...
    size_t Row = 0;     // index of the announced row in Rows
    int Line = 0;
};

struct GroupPattern {
    std::string Set;  // "red", "blue", "cubes" or "lines"
    int Index = 0;
    bool Double = false;  // fills two track slots; tagged "6Line"
    std::vector<PatternRow> Rows;
    std::vector<PatternMarker> Markers;  // in order along the track
    int Line = 0;
};

struct GroupPatterns {
    // Lanes of the track; cubes and lines stand in the middle of one.
    static constexpr std::array<float, 2> LaneX{-1.5f, 1.5f};
    // How far along the track a group's rows may lie: one track slot, or two for a double group,
    // less one unit, since three slots of 17 share a stretch of 50 with the next stretch's first.
    static constexpr float SingleLength = 16;
    static constexpr float DoubleLength = 33;
    // A group's first lane marker may stand this far before its start, in the gap to the group
    // before it.
    static constexpr float MarkerLead = 1.5f;
    // Limits of a file: the spawner draws indexes up to 14 and a group has a handful of rows.
    static constexpr int MaxIndex = 99;
    static constexpr size_t MaxRows = 64;
    static constexpr size_t MaxFileBytes = 1 << 20;
    // Problems listed one by one; the rest are counted in one more line.
    static constexpr size_t MaxReported = 20;

    std::vector<GroupPattern> Red;            // Spawner.RedLines, by index
    std::vector<GroupPattern> Blue;           // Spawner.BlueLines
    std::vector<GroupPattern> TutorialCubes;  // Spawner.PrimaryCubes
    std::vector<GroupPattern> TutorialLines;  // Spawner.PrimaryLines

    // Parses the text of a patterns file; sourceName stands for it in messages. On failure, errors
    // holds one line per problem and the sets are left empty.
    static GroupPatterns Parse(std::string_view text, std::string_view sourceName, std::vector<std::string>& errors);
    // Reads and parses a file. Refused unread, with one error naming it: anything but a regular file
    // (a folder, a device, a FIFO, which is not waited on) and a file larger than MaxFileBytes; a
    // file that holds no group at all (an empty one) is an error too.
    static GroupPatterns Load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // The designer's override: groups.txt in $SWAPLINE_CONTENT_DIR (whether it exists or not, so
    // that Load reports it). Empty when the variable is unset; the game then plays the copy built in.
    static std::filesystem::path Locate();
    // The game's patterns, read on first use: the override's file, else the built-in content/groups.txt;
    // empty sets (and log lines) when the text is bad.
    static const GroupPatterns& Game();
};

}  // namespace swapline
