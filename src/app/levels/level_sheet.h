#pragma once

#include <filesystem>
#include <vector>

#include "content/formats/level_file.h"

namespace levels {

// One small overhead picture of each level, ten to a row, in play order: the floor and its pits,
// the walls, every piece in its own colour (a moving piece with the room it sweeps), the start
// line and the finish, the level's number and name under it; a legend of the pieces above.
// Throws std::runtime_error naming the file when it cannot be written.
void WriteLevelSheet(const std::vector<content::LevelLayout>& levels,
                     const std::filesystem::path& file);

}  // namespace levels
