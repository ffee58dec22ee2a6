#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"

namespace content {

// The rounder shapes our characters and chairs are made of, on top of the engine's primitives.
// Like those they are centred on the origin, white, with outward faces wound counter-clockwise.
namespace ShapeKit {

// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side);
// `bevelSteps` rings of vertices make each rounded edge.
engine::Mesh RoundedBox(glm::vec3 size, float radius, int bevelSteps = 3);
// A ring in the xz plane around +y: the tube's centre line has radius `ringRadius`. An arc below
// 360 degrees is centred on +z and closed with flat ends.
engine::Mesh Torus(float ringRadius, float tubeRadius, float arcDegrees = 360.0f, int segments = 24,
                   int sides = 8);
// The upper half of a sphere, closed by a flat disc facing down.
engine::Mesh Dome(float radius, int slices = 16, int stacks = 6);

// A list of coloured parts that becomes one mesh: models add to it part by part. Its detail is
// the share of their segments the round parts are cut into, so one model function makes the
// close cut and the coarse one for a model that shows small.
class PartList {
public:
    explicit PartList(float detail = 1.0f) : detail_(detail) {}

    // `segments` at the list's detail: never more, and never fewer than 8 where there were more.
    int Cut(int segments) const;
    void Add(engine::Mesh mesh, const glm::mat4& pose, engine::Color color);
    // Adds the part and its mirror image across x = 0, for left-right pairs.
    void AddMirrored(const engine::Mesh& mesh, const glm::mat4& pose, engine::Color color);
    engine::MeshRef Build() const;
    bool empty() const { return parts_.empty(); }

private:
    float detail_;
    std::vector<engine::MeshBuilder::MeshPart> parts_;
};

// A colour moved towards white (amount > 0) or black (amount < 0), keeping alpha.
engine::Color Shade(engine::Color color, float amount);
// Whether dark details show best on the colour.
bool IsLight(engine::Color color);
// A detail colour that shows against `base`: lighter on dark colours, darker on light ones.
engine::Color Accent(engine::Color base);

}  // namespace ShapeKit

}  // namespace content
