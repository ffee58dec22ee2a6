#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"

namespace content {

// Takes out of `merged` (the parts merged in order, as MeshBuilder::Merge makes them) every
// triangle that lies wholly inside another part whose surface is closed: a shoulder's ball
// sunk in the sleeve, a rod's ends in its sleeve. No camera outside the solids can see one, so
// the picture stays the same with fewer triangles to send. The vertices stay where they are.
void DropEnclosedFaces(engine::Mesh& merged,
                       const std::vector<engine::MeshBuilder::MeshPart>& parts);

}  // namespace content
