/*
 * Encodes pixels as a PNG in memory, then hands the finished bytes to WriteWholeFile, so a failed
 * encoding throws before that call.
 */
#include "platform/render/png_file.h"

#include <stb_image_write.h>

#include "platform/system/output_file.h"

namespace engine {

void WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels,
              glm::ivec2 size, const std::string& what, int channels) {
    // Encoded in memory, so that every byte reaches the file through one checked writer.
    std::string png;
    const auto append = [](void* context, void* data, int bytes) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(bytes));
    };
    // The last argument is the bytes per row, without padding: 640 RGB pixels take 1920. The
    // vector must hold size.y such rows.
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, channels, pixels.data(),
                                size.x * channels))
        throw OutputError("cannot encode " + what + " " + file.string());
    WriteWholeFile(file, png, what);
}

}  // namespace engine
