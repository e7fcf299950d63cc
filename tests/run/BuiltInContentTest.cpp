// The content built into the game: the designers' files byte for byte, and the override that points
// the game at a folder being edited instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "BuiltInContent.h"
#include "content/GroupPatterns.h"

namespace swapline {
namespace {

// Holds the built-in content against the content folder in the source tree, in both directions,
// and then parses the built-in patterns. The later tests set SWAPLINE_CONTENT_DIR through a scoped
// guard and follow the path from Locate into Load. Files are read in binary mode, so no newline
// translation can hide or cause a difference.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets SWAPLINE_CONTENT_DIR (or unsets it, given nullopt) for one test and puts it back after.
class ContentDirOverride {
public:
    explicit ContentDirOverride(const std::optional<std::string>& value) {
        // Copied into a string before the change, because setenv and unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv("SWAPLINE_CONTENT_DIR")) old_ = old;
        if (value)
            setenv("SWAPLINE_CONTENT_DIR", value->c_str(), 1);
        else
            unsetenv("SWAPLINE_CONTENT_DIR");
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests in the process see the
    // old environment.
    ~ContentDirOverride() {
        if (old_)
            setenv("SWAPLINE_CONTENT_DIR", old_->c_str(), 1);
        else
            unsetenv("SWAPLINE_CONTENT_DIR");
    }

private:
    // Empty when the variable was not set at all, which is kept apart from set to an empty string.
    std::optional<std::string> old_;
};

TEST(BuiltInContent, HoldsEveryDataFileOfTheFolderByteForByte) {
    namespace fs = std::filesystem;
    size_t dataFiles = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(SWAPLINE_SOURCE_DIR "/content")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || extension == ".cpp" || extension == ".h") continue;
        ++dataFiles;
        const std::string name = entry.path().filename().string();
        const std::string_view builtIn = BuiltInContent(name);
        // An empty file and a missing entry would compare equal as views, so the null pointer is
        // tested first.
        ASSERT_NE(builtIn.data(), nullptr) << name << " is not built in";
        EXPECT_EQ(builtIn, ReadFile(entry.path())) << name << " differs from the file";
    }
    // Each file was found above, so a higher count here means a built-in name that has no file in
    // the folder.
    EXPECT_EQ(BuiltInContentNames().size(), dataFiles);
    // Keeps the test from passing on an empty folder with nothing built in, where both counts
    // would be 0.
    EXPECT_NE(BuiltInContent("groups.txt").data(), nullptr);
}

TEST(BuiltInContent, CodeAndUnknownNamesAreNotBuiltIn) {
    // The last name shows that lookup goes by bare file name, without the folder.
    for (const char* name : {"GroupPatterns.cpp", "GroupPatterns.h", "missing.txt", "", "content/groups.txt"})
        EXPECT_EQ(BuiltInContent(name).data(), nullptr) << name;
}

TEST(BuiltInContent, TheBuiltInPatternsParseCleanly) {
    std::vector<std::string> errors;
    const GroupPatterns patterns = GroupPatterns::Parse(BuiltInContent("groups.txt"), "built in", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(patterns.Red.empty());
    EXPECT_FALSE(patterns.Blue.empty());
}

TEST(BuiltInContent, TheOverrideNamesTheFileInItsFolder) {
    struct Case {
        std::optional<std::string> Value;
        std::filesystem::path Expected;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {"", {}},  // set but empty counts as unset
        {"/some/where", "/some/where/groups.txt"},
        {"/nonexistent", "/nonexistent/groups.txt"},  // returned anyway, so that Load reports it
    };
    for (const Case& c : cases) {
        // Lives for one round of the loop, so each case starts from the original environment.
        ContentDirOverride scoped(c.Value);
        EXPECT_EQ(GroupPatterns::Locate(), c.Expected) << c.Value.value_or("(unset)");
    }
}

TEST(BuiltInContent, AnOverrideWithoutTheFileIsOneErrorNamingIt) {
    ContentDirOverride scoped("/nonexistent/content");
    std::vector<std::string> errors;
    const GroupPatterns patterns = GroupPatterns::Load(GroupPatterns::Locate(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/content/groups.txt: cannot be read"), std::string::npos)
        << errors[0];
    EXPECT_TRUE(patterns.Red.empty());
}

}  // namespace
}  // namespace swapline
