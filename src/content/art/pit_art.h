#pragma once

#include "content/formats/level_file.h"
#include "platform/engine.h"

namespace content {

// Makes the track's pits read as drops: a dark shaft under every stretch of the track without
// floor, walled on all sides down to a dark bottom, and a striped rim where the floor ends. No
// colliders: the dead zone below decides a fall.
void BuildPits(const LevelLayout& layout, engine::Transform& parent);

}  // namespace content
