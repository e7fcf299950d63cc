#pragma once
// Writes RGBA pixels (rows top first) to a PNG file with libpng.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::sdl {

class PngWriter {
public:
    // False, with the reason, when the file cannot be written (nothing is left behind then).
    static bool Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace eng::sdl
