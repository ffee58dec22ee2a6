#pragma once

#include <string>

#include "content/formats/level_file.h"

namespace content {

// A layout as the text of its level file, one piece a line as the hand-made files are laid out;
// numbers in at most two decimals. ParseLevel reads it back to the same layout.
std::string LevelText(const LevelLayout& layout);

}  // namespace content
