// The group patterns file on any text: within its limits whatever it holds, every set it accepts
// is one the spawner can draw from, and a rejected file keeps nothing.

#include <string>
#include <vector>

#include "content/GroupPatterns.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

// Parses the bytes once, then takes one of two paths: with any error, all four sets must be empty;
// otherwise each set is checked group by group and row by row.
int GroupPatternsFile(const uint8_t* data, size_t size) {
    std::vector<std::string> errors;
    const GroupPatterns patterns = GroupPatterns::Parse(AsText(data, size), "fuzz", errors);
    const std::vector<GroupPattern>* sets[] = {&patterns.Red, &patterns.Blue, &patterns.TutorialCubes,
                                               &patterns.TutorialLines};
    if (!errors.empty()) {
        Check(errors.size() <= GroupPatterns::MaxReported + 1, "more problems listed than the limit");
        for (const std::string& error : errors)
            Check(error.rfind("fuzz:", 0) == 0, "a problem without the file");
        for (const auto* set : sets) Check(set->empty(), "a rejected file kept groups");
        return 0;
    }
    for (const auto* set : sets) {
        // Indexes start at 0, so a full set holds MaxIndex + 1 groups.
        Check(set->size() <= static_cast<size_t>(GroupPatterns::MaxIndex) + 1,
              "a set beyond the highest index");
        for (size_t i = 0; i < set->size(); ++i) {
            const GroupPattern& group = (*set)[i];
            // Index must equal position, which rules out gaps and duplicates: three groups are 0,
            // 1, 2.
            Check(group.Index == static_cast<int>(i), "a group out of its place");
            Check(!group.Rows.empty() && group.Rows.size() <= GroupPatterns::MaxRows,
                  "a group with too few or many rows");
            const float limit = group.Double ? GroupPatterns::DoubleLength : GroupPatterns::SingleLength;
            // Starting below zero lets a first row at 0 pass. The comparison is strict, so rows at
            // 0, 2, 2 fail on the third, and a NaN fails too.
            float last = -1;
            for (const PatternRow& row : group.Rows) {
                Check(row.Z > last && row.Z < limit, "a row out of order or beyond its group");
                // One empty lane is fine, but not both.
                Check(row.Lanes[0] != LaneMark::None || row.Lanes[1] != LaneMark::None,
                      "a row that lays nothing");
                last = row.Z;
            }
        }
    }
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
// Also defines Broken(), which Check() needs to link in the standalone program.
SWAPLINE_FUZZ_ENTRY(GroupPatternsFile)
#endif
