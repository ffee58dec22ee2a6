#pragma once

#include <string>
#include <vector>

#include "content/formats/level_file.h"

namespace levels {

// The hazards a player cannot see coming: for each, a sentence naming it. A hazard is in view
// when some part of it shows between the race readout at the top of a portrait screen and the
// banner at its bottom, with no wall or obstacle between it and the camera, either from the
// camera over the start grid or from the camera following a chair two pulls short of it.
std::vector<std::string> HiddenHazards(const content::LevelLayout& layout);

}  // namespace levels
