// The texts' font: built into the game, or read from the folder SWAPLINE_FONT_DIR names, with an
// error that names the file when it cannot be opened. Opening needs no window or GL context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuiltInFonts.h"
#include "platform/sdl/TextCache.h"

namespace eng::sdl {
namespace {

TEST(TextCacheFont, TheBuiltInFontsAreWholeFontFiles) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const std::string_view bytes = BuiltInFont(name);
        ASSERT_NE(bytes.data(), nullptr) << name;
        // A TrueType file starts with its version, 1.0, and is far larger than its table directory.
        ASSERT_GT(bytes.size(), 100000u) << name;
        EXPECT_EQ(bytes.substr(0, 4), std::string_view("\0\1\0\0", 4)) << name;
    }
    EXPECT_EQ(BuiltInFont("missing.ttf").data(), nullptr);
}

TEST(TextCacheFont, OpensTheBuiltInFontWithoutAFolder) {
    std::string error;
    const auto texts = TextCache::Open({}, error);
    EXPECT_NE(texts, nullptr) << error;
    EXPECT_TRUE(error.empty()) << error;
}

TEST(TextCacheFont, OpensAFolderThatHoldsTheFont) {
    const std::filesystem::path debianFonts = "/usr/share/fonts/truetype/dejavu";
    std::string error;
    const auto texts = TextCache::Open(debianFonts, error);
    EXPECT_NE(texts, nullptr) << error;
}

TEST(TextCacheFont, AFolderWithoutTheFontIsAnErrorNamingTheFileAndTheVariable) {
    std::string error;
    const auto texts = TextCache::Open("/nonexistent/fonts", error);
    EXPECT_EQ(texts, nullptr);
    EXPECT_NE(error.find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("SWAPLINE_FONT_DIR"), std::string::npos) << error;
}

TEST(TextCacheFont, TheDefaultFolderIsTheVariableElseTheBuiltInFont) {
    const char* old = std::getenv("SWAPLINE_FONT_DIR");
    const std::string saved = old ? old : "";
    unsetenv("SWAPLINE_FONT_DIR");
    EXPECT_TRUE(TextCache::DefaultFontFolder().empty());
    setenv("SWAPLINE_FONT_DIR", "", 1);
    EXPECT_TRUE(TextCache::DefaultFontFolder().empty());
    setenv("SWAPLINE_FONT_DIR", "/designer/fonts", 1);
    EXPECT_EQ(TextCache::DefaultFontFolder(), "/designer/fonts");
    if (old)
        setenv("SWAPLINE_FONT_DIR", saved.c_str(), 1);
    else
        unsetenv("SWAPLINE_FONT_DIR");
}

}  // namespace
}  // namespace eng::sdl
