/*
 * Writes an RGBA pixel buffer to a PNG file with libpng. Write checks the size, opens the file,
 * then encodes row by row; a failure while encoding or flushing removes the partial file and is
 * reported through error.
 */
#include "platform/sdl/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace eng::sdl {

namespace {

// Closes the file on every return. Paths that close it themselves, to remove it afterwards, set
// File to null so it is not closed twice.
struct FileCloser {
    FILE* File;
    ~FileCloser() {
        if (File) std::fclose(File);
    }
};

}  // namespace

bool PngWriter::Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error) {
    // The buffer must be exactly 4 bytes a pixel, so 2x3 needs 24. Widening before multiplying
    // avoids int overflow.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write (" + std::to_string(width) + "x" + std::to_string(height) + ", " +
                std::to_string(rgba.size()) + " bytes)";
        return false;
    }
    FileCloser out{std::fopen(file.string().c_str(), "wb")};
    if (!out.File) {
        error = "cannot write " + file.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Whichever of the two failed, info is null here, so only the write struct needs
        // releasing.
        png_destroy_write_struct(&png, nullptr);
        error = "cannot start the PNG writer";
        return false;
    }
    // libpng reports failures by jumping back here; nothing with a destructor lives in between.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out.File);
        out.File = nullptr;
        std::remove(file.string().c_str());
        error = "writing " + file.string() + " failed";
        return false;
    }
    png_init_io(png, out.File);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are tightly packed, top first: at width 3, row 2 starts at byte 24.
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Bytes may still sit in the stdio buffer, so a full disk can show up only at this flush.
    if (std::fflush(out.File) != 0) {
        std::fclose(out.File);
        out.File = nullptr;
        std::remove(file.string().c_str());
        error = "writing " + file.string() + " failed";
        return false;
    }
    return true;
}

}  // namespace eng::sdl
