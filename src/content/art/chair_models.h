#pragma once

#include <string>

#include "content/formats/catalogue_file.h"
#include "platform/object/template.h"
#include "platform/render/mesh.h"

namespace content {

// Every seat's top is this high above the floor, so any character sits on any chair.
inline constexpr float kSeatTop = 0.58f;

// The whole chair as one mesh in its own space: the floor at y = 0, the sitter facing +z. Each
// design has its own shape; all roll on casters. Colours come from the look. `detail` is the
// share of their segments its round parts are cut into (ShapeKit::PartList).
engine::MeshRef ChairMesh(const ChairLook& look, float detail = 1.0f);

// The race model of a chair: its root at the racer's origin (the floor half a unit below), to
// be instantiated straight under the racer. It carries no Animator: the racer's animation
// driver is found through the character's.
engine::ObjectTemplate MakeRaceChair(const std::string& name, const ChairLook& look);

// The shop preview of a chair: its root on the floor, the chair turning slowly on the spot.
engine::ObjectTemplate MakePreviewChair(const std::string& name, const ChairLook& look);

// Both models of one chair, sharing its mesh, which is made the first time either is
// instantiated.
struct ChairModels {
    engine::ObjectTemplate race;
    engine::ObjectTemplate preview;
};
ChairModels MakeChairModels(const std::string& raceName, const std::string& previewName,
                            const ChairLook& look);

}  // namespace content
