/*
 * Computes the vertices and triangles of rounded shapes and gathers coloured parts into one shared
 * mesh. Each shape checks its arguments, lays out its vertices row by row, then joins neighbouring
 * rows with triangles wound counter-clockwise seen from outside. Flat ends go through AddDisc,
 * which gives them vertices of their own so that their rims stay sharp. A PartList holds shapes
 * with their poses and colours until Build merges them, and the colour helpers derive shades from
 * a base colour.
 */
#include "content/art/shape_kit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/art/enclosed_faces.h"

namespace content::ShapeKit {

namespace {
using engine::Mesh;

// A coarser cut keeps this many segments at least: fewer turn a small round part's outline
// visibly angular at any size.
constexpr int kLeastCut = 8;
using glm::vec2;
using glm::vec3;

// Callers pass the condition that must hold, so a NaN size or radius fails it as well.
void Require(bool ok, const std::string& what) {
    if (!ok)
        throw std::invalid_argument("shape kit: " + what);
}

// Where the vertices of a rounded box's face sit along one axis: `steps` of them across each
// rounded band and none in the flat middle, where the normal does not change.
std::vector<float> BandSamples(float half, float radius, int steps) {
    // With half 0.5, radius 0.1 and 2 steps the samples are -0.5, -0.45, -0.4, then 0.4, 0.45,
    // 0.5; the wide gap is the flat middle.
    std::vector<float> samples;
    const float inner = half - radius;
    for (int k = 0; k <= steps; ++k)
        samples.push_back(-half + radius * static_cast<float>(k) / static_cast<float>(steps));
    for (int k = 0; k <= steps; ++k) {
        const float s = inner + radius * static_cast<float>(k) / static_cast<float>(steps);
        // When the radius equals half, both bands meet at 0, and without this test the second
        // would repeat that sample and add a strip of no width.
        if (s > samples.back() + 1e-6f)
            samples.push_back(s);
    }
    return samples;
}

// A flat disc closing the end of a tube: the rim's vertices go round `centre` in `sides` steps.
void AddDisc(Mesh& mesh, vec3 centre, vec3 normal, const std::vector<vec3>& rim, bool reverse) {
    // The rim's vertices must follow the hub directly, because the triangles reach them by
    // counting on from its index.
    const std::uint32_t hub = mesh.AddVertex(centre, normal, {0.5f, 0.5f});
    for (vec3 p : rim)
        mesh.AddVertex(p, normal, {0.5f, 0.5f});
    // The callers' rims repeat their first point at the end, so n + 1 points close the disc with n
    // triangles and no index has to wrap round.
    for (std::uint32_t i = 0; i + 1 < rim.size(); ++i) {
        if (reverse) {
            mesh.AddTriangle(hub, hub + 2 + i, hub + 1 + i);
        } else {
            mesh.AddTriangle(hub, hub + 1 + i, hub + 2 + i);
        }
    }
}
}  // namespace

Mesh RoundedBox(vec3 size, float radius, int bevelSteps) {
    Require(size.x > 0 && size.y > 0 && size.z > 0, "a rounded box needs a positive size");
    Require(radius >= 0 && bevelSteps >= 1, "a rounded box needs a radius of 0 or more");
    const vec3 half = size * 0.5f;
    // A larger radius would make `inner` negative and put the clamp's lower bound above its upper
    // one.
    radius = std::min({radius, half.x, half.y, half.z});
    const vec3 inner = half - radius;
    struct Face {
        vec3 normal, u, v;  // cross(u, v) == normal
    };
    static const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // Half the box's size along an axis; abs lets the table's negative axes give a positive length
    // too.
    auto halfAlong = [&](vec3 axis) { return glm::dot(glm::abs(axis), half); };
    Mesh mesh;
    for (const Face& f : faces) {
        const std::vector<float> us = BandSamples(halfAlong(f.u), radius, bevelSteps);
        const std::vector<float> vs = BandSamples(halfAlong(f.v), radius, bevelSteps);
        // Faces do not share vertices, as their texture coordinates differ. Along a common edge
        // both compute the same position and normal, so the shading still runs on smoothly.
        const auto base = static_cast<std::uint32_t>(mesh.vertexCount());
        for (float sv : vs) {
            for (float su : us) {
                // A point of the sharp box's face, pulled onto the rounded surface around the
                // inner box.
                const vec3 onBox = f.normal * halfAlong(f.normal) + f.u * su + f.v * sv;
                // The nearest point of the inner box. With half 1 and radius 0.5 the corner (1, 1,
                // 1) has its core at 0.5 on each axis and ends up near 0.79, while a point in the
                // flat middle stays where it is.
                const vec3 core = glm::clamp(onBox, -inner, inner);
                vec3 out = onBox - core;
                // With radius 0 the point and its core coincide, and normalising that zero vector
                // would give NaN.
                out = glm::length(out) > 0 ? glm::normalize(out) : f.normal;
                const vec2 uv((su / halfAlong(f.u) + 1) * 0.5f, (1 - sv / halfAlong(f.v)) * 0.5f);
                mesh.AddVertex(core + out * radius, out, uv);
            }
        }
        const auto stride = static_cast<std::uint32_t>(us.size());
        for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (std::uint32_t i = 0; i + 1 < stride; ++i) {
                const std::uint32_t a = base + j * stride + i;
                // The step along u and then v turns counter-clockwise about the normal, so both
                // triangles face outward; swapping u and v in the table would turn the face inside
                // out.
                mesh.AddTriangle(a, a + 1, a + 1 + stride);
                mesh.AddTriangle(a, a + 1 + stride, a + stride);
            }
        }
    }
    return mesh;
}

Mesh Torus(float ringRadius, float tubeRadius, float arcDegrees, int segments, int sides) {
    Require(ringRadius > 0 && tubeRadius > 0, "a torus needs positive radii");
    Require(arcDegrees > 0 && arcDegrees <= 360, "a torus arc is between 0 and 360 degrees");
    Require(segments >= 3 && sides >= 3, "a torus needs at least 3 segments and 3 sides");
    const float arc = glm::radians(arcDegrees);
    // Angle 0 points along +z, so starting half an arc back centres the opening on -z: 180 degrees
    // runs from -x through +z to +x.
    const float start = -arc * 0.5f;
    auto outward = [](float phi) { return vec3(std::sin(phi), 0, std::cos(phi)); };
    auto tube = [&](float phi, float psi) {
        return outward(phi) * std::cos(psi) + vec3(0, std::sin(psi), 0);
    };
    Mesh mesh;
    const auto ringSize = static_cast<std::uint32_t>(sides + 1);
    // There is one ring more than there are segments. On a full circle the last lies on the first,
    // but carries texture coordinate 1 instead of 0.
    for (int i = 0; i <= segments; ++i) {
        const float phi = start + arc * static_cast<float>(i) / static_cast<float>(segments);
        for (int j = 0; j <= sides; ++j) {
            const float psi =
                glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(sides);
            const vec3 normal = tube(phi, psi);
            mesh.AddVertex(outward(phi) * ringRadius + normal * tubeRadius, normal,
                           {static_cast<float>(i) / static_cast<float>(segments),
                            static_cast<float>(j) / static_cast<float>(sides)});
        }
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * ringSize + j;
            const std::uint32_t b = a + ringSize;
            mesh.AddTriangle(a, b, b + 1);
            mesh.AddTriangle(a, b + 1, a + 1);
        }
    }
    // A full circle has no open ends to close.
    if (arcDegrees < 360.0f) {
        for (const float phi : {start, start + arc}) {
            std::vector<vec3> rim;
            for (int j = 0; j <= sides; ++j) {
                const float psi =
                    glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(sides);
                rim.push_back(outward(phi) * ringRadius + tube(phi, psi) * tubeRadius);
            }
            // The direction in which the angle grows: the end cap faces along it, the start cap
            // against it. Seen from the end cap's side the rim runs clockwise, so only that cap is
            // reversed.
            const vec3 along(std::cos(phi), 0, -std::sin(phi));
            const bool isEnd = phi > start;
            AddDisc(mesh, outward(phi) * ringRadius, isEnd ? along : -along, rim, isEnd);
        }
    }
    return mesh;
}

Mesh Dome(float radius, int slices, int stacks) {
    Require(radius > 0, "a dome needs a positive radius");
    Require(slices >= 3 && stacks >= 1, "a dome needs at least 3 slices and 1 stack");
    Mesh mesh;
    const auto stride = static_cast<std::uint32_t>(slices + 1);
    // Rows run from the pole down to the equator. The pole's row is slices + 1 vertices at one
    // point, which keeps the index arithmetic the same for every row.
    for (int j = 0; j <= stacks; ++j) {
        const float phi =
            glm::half_pi<float>() * static_cast<float>(j) / static_cast<float>(stacks);
        for (int i = 0; i <= slices; ++i) {
            const float theta =
                glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(slices);
            const vec3 normal(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            mesh.AddVertex(normal * radius, normal,
                           {static_cast<float>(i) / static_cast<float>(slices),
                            static_cast<float>(j) / static_cast<float>(stacks)});
        }
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(stacks); ++j) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(slices); ++i) {
            const std::uint32_t a = j * stride + i;
            const std::uint32_t d = a + stride;
            // The top band's upper edge is the pole: one triangle per quad there.
            if (j != 0)
                mesh.AddTriangle(a, a + 1, d + 1);
            mesh.AddTriangle(a, d + 1, d);
        }
    }
    // Repeats the equator's positions for a downward normal. In this order they run
    // counter-clockwise seen from below, so the disc needs no reversal.
    std::vector<vec3> rim;
    for (int i = 0; i <= slices; ++i) {
        const float theta =
            glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(slices);
        rim.push_back({radius * std::cos(theta), 0, radius * std::sin(theta)});
    }
    AddDisc(mesh, vec3(0), {0, -1, 0}, rim, false);
    return mesh;
}

int PartList::Cut(int segments) const {
    const int cut = static_cast<int>(std::lround(static_cast<float>(segments) * detail_));
    // The outer min has the last word, so a part with few segments is never refined. At detail
    // 0.5, 24 becomes 12, 12 becomes 8 rather than 6, and 6 stays 6.
    return std::min(segments, std::max(kLeastCut, cut));
}

void PartList::Add(Mesh mesh, const glm::mat4& pose, engine::Color color) {
    parts_.push_back({std::move(mesh), pose, color});
}

void PartList::AddMirrored(const Mesh& mesh, const glm::mat4& pose, engine::Color color) {
    Add(mesh, pose, color);
    // The mirror is applied after the pose, so it reflects across the model's x = 0 and not the
    // part's own middle: a part at x = 0.3 gets its twin at -0.3.
    Add(mesh, glm::scale(glm::mat4(1.0f), vec3(-1, 1, 1)) * pose, color);
}

engine::MeshRef PartList::Build() const {
    // The parts stay in the list, so a later Build includes them again along with any added since.
    Mesh merged = engine::MeshBuilder::Merge(parts_);
    DropEnclosedFaces(merged, parts_);
    return std::make_shared<const Mesh>(std::move(merged));
}

engine::Color Shade(engine::Color color, float amount) {
    // The sign picks the target and the size is how far to go, capped at 1: 0.5 shaded by 0.6
    // becomes 0.8, and by -0.6 becomes 0.2.
    const vec3 target = amount >= 0 ? vec3(1) : vec3(0);
    return {glm::mix(vec3(color), target, std::min(std::abs(amount), 1.0f)), color.a};
}

bool IsLight(engine::Color color) {
    // Weighs the channels by how bright the eye finds them, so pure green (0.7152) counts as light
    // but pure red does not. Alpha plays no part.
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.7f;
}

engine::Color Accent(engine::Color base) {
    // White goes down to 0.65 and black up to 0.6.
    return Shade(base, IsLight(base) ? -0.35f : 0.6f);
}

}  // namespace content::ShapeKit
