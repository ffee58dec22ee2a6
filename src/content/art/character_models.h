#pragma once

#include <string>

#include "content/formats/catalogue_file.h"
#include "platform/object/template.h"

namespace content {

// The racer's floor in its own space: the racer's origin is half a unit above the ground.
inline constexpr float kRacerFloorY = -0.5f;

// A race model has a coarse cut of its meshes too (this share of their round parts' segments),
// shown while one unit at its distance covers fewer pixels of the view's height than this: the
// bots up the track in a race, at 40 to 65 pixels a unit, where it looks as the close cut does.
// The player's own racer (about 70 behind the chair) and the win's close-up (140 and more) keep
// the close cut.
inline constexpr float kRacerCoarseDetail = 0.5f;
inline constexpr float kRacerCoarseBelowPixelsPerUnit = 66.0f;

// The race model of a skin: the character seated on the chair's seat, facing +z, its root at
// the racer's origin (so it is instantiated straight under the racer). The root carries the
// Animator with the racer states and the PlayerMoveAnimation that drives them; the moving parts
// (see racer_poses.h) are named child objects. About 1.65 units tall from the floor, 1.8 with
// the tallest accessory.
engine::ObjectTemplate MakeRaceCharacter(const std::string& name, const SkinLook& look);

// The shop preview of a skin: the same character standing on its feet (its root at the feet),
// facing +z, with a lively looping animation.
engine::ObjectTemplate MakePreviewCharacter(const std::string& name, const SkinLook& look);

// Both models of one skin. They share every mesh but the legs', and each mesh is made the first
// time a model that needs it is instantiated.
struct CharacterModels {
    engine::ObjectTemplate race;
    engine::ObjectTemplate preview;
};
CharacterModels MakeCharacterModels(const std::string& raceName, const std::string& previewName,
                                    const SkinLook& look);

}  // namespace content
