#pragma once

#include <string>
#include <vector>

#include "app/tools/breach.h"
#include "content/formats/level_file.h"

namespace levels {

using tools::Breach;

// What every layout must hold, hand-made or generated: the walls close the track's edges, and a
// way a chair fits through leads from the start to the finish past the pieces that stand still.
std::vector<Breach> TrackBreaches(const content::LevelLayout& layout);

// What a generated layout holds besides: that way is a lane (kLane) wide, whatever the moving
// pieces are doing, the first pull has open track ahead, every pit edge has floor before it to
// brake on, the last stretch before the finish holds no hazard, and every hazard can be seen
// coming.
std::vector<Breach> ShapeBreaches(const content::LevelLayout& layout);

// Both, the shape rules only for a generated layout.
std::vector<Breach> FairnessBreaches(const content::LevelLayout& layout);

}  // namespace levels
