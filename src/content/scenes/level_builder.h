#pragma once

#include "content/formats/level_file.h"
#include "platform/engine.h"

namespace content {

// A level layout as a template: the track's pieces with their meshes, colliders and layers,
// the kill volume below, the start grid with its start effects and the finish target.
engine::ObjectTemplate LevelTemplate(const LevelLayout& layout, int number);

}  // namespace content
