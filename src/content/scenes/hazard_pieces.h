#pragma once

#include <string>

#include "content/formats/level_file.h"
#include "platform/engine.h"

namespace content {

// The pieces that act on racers beyond blocking them: bumpers, the floor pads (boost, slick,
// conveyor) and swinging arms, each with its look, its collider on its layer and its component.
engine::GameObject& BuildHazard(const std::string& name, engine::Transform& parent,
                                const LevelPiece& piece);

}  // namespace content
