#pragma once

#include <filesystem>

namespace app {

// `swivel --content-sheet FILE`: draws every skin on every chair offscreen (no display needed)
// and writes the sheet as a PNG. Returns the exit code; says why on stderr when it fails.
int RunContentSheet(const std::filesystem::path& file);

}  // namespace app
