#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Writes pixels of `channels` bytes each (3 for RGB, 4 for RGBA), top row first, as a PNG, whole
// or not at all (system/output_file.h). `what` words the message ("the screenshot"). Throws
// OutputError.
void WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels,
              glm::ivec2 size, const std::string& what, int channels = 3);

}  // namespace engine
