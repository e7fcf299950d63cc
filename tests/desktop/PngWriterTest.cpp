/*
 * Writes small pictures with PngWriter and reads them back through libpng, then checks that bad
 * sizes and unwritable paths are refused with a message that names the trouble.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sdl/PngWriter.h"

namespace eng::sdl {
namespace {

// The process id keeps test runs at the same time from using each other's files.
std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string("swapline-png-") + std::to_string(getpid()) + "-" + name);
}

// Reads a PNG back as RGBA, or false.
bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

TEST(PngWriter, WritesThePixelsTopRowFirst) {
    const int w = 3, h = 2;
    std::vector<uint8_t> pixels(w * h * 4);
    // The 24 bytes run from 0 to 161 in steps of 7 and are all different, so swapped rows, columns
    // or channels would show, as would colours changed by their alpha.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    std::filesystem::path file = TempFile("ok.png");
    std::string error;
    ASSERT_TRUE(PngWriter::Write(file, w, h, pixels, error)) << error;
    int rw = 0, rh = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadPng(file, rw, rh, back));
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(back, pixels);
    std::filesystem::remove(file);
}

TEST(PngWriter, RefusesAPictureThatDoesNotAddUpAndLeavesNoFile) {
    std::filesystem::path file = TempFile("bad.png");
    std::string error;
    // 4x4 pixels need 64 bytes and only 10 are given.
    EXPECT_FALSE(PngWriter::Write(file, 4, 4, std::vector<uint8_t>(10), error));
    EXPECT_NE(error.find("4x4"), std::string::npos);
    // Here the byte count does match, 0 for 0 pixels, but an empty picture is refused all the
    // same.
    EXPECT_FALSE(PngWriter::Write(file, 0, 0, {}, error));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PngWriter, SaysWhichFileItCannotWrite) {
    std::string error;
    // The four bytes are right for one pixel, so only the missing folder can make this fail.
    EXPECT_FALSE(PngWriter::Write("/nonexistent-folder/shot.png", 1, 1, std::vector<uint8_t>(4), error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace eng::sdl
