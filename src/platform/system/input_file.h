#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole text of a small input file, or what is wrong with it.
struct InputFile {
    std::optional<std::string> text;
    // Said after the file's name when there is no text: "is a device, not a file".
    std::string problem;
};

// Reads a regular file of at most `maxBytes`, following links. Anything else is refused before a
// byte of it is read: a device (/dev/zero never ends), a pipe (a read would wait for a writer)
// or a folder. Opening never waits either, so no input can hold the caller up.
InputFile ReadInputFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace engine
