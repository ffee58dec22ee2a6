#include "content/art/enclosed_faces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace content {

namespace {
using glm::vec3;
using glm::vec4;

// How far inside a solid a triangle's corners must be, in model units: well beyond what the
// depth buffer tells apart at any distance a model is shown, so the solid's own face always wins.
constexpr float kInsideMargin = 2e-3f;
// Rounding for telling shared corners apart; a face of less area (squared) has no plane.
constexpr float kWeld = 1e-5f;

struct Range {
    std::size_t firstVertex = 0, vertexCount = 0;
    std::size_t firstTriangle = 0, triangleCount = 0;
};

struct Bounds {
    vec3 low{0.0f}, high{0.0f};
};

// A closed part as the planes of its faces (xyz the outward normal, w the offset). A point below
// every one of them is inside the part whatever its shape: from a point outside, the nearest
// point of the surface lies on a face (or a convex edge or corner of faces) that the point is
// above. Below them all is a convex region, so a triangle whose corners are there is inside too.
struct Solid {
    Bounds bounds;
    std::vector<vec4> planes;
    // A ball around every corner: a point beyond it is outside without a look at the planes.
    vec3 centre{0.0f};
    float reachSquared = 0.0f;
    // The plane that last turned a point away: neighbouring triangles, tested in turn, are most
    // often outside the same one.
    mutable std::size_t lastOutside = 0;
};

std::tuple<long, long, long> Weld(vec3 p) {
    return {std::lround(p.x / kWeld), std::lround(p.y / kWeld), std::lround(p.z / kWeld)};
}

const vec3& Corner(const engine::Mesh& mesh, std::size_t triangle, int corner) {
    return mesh.positions[mesh.indices[3 * triangle + static_cast<std::size_t>(corner)]];
}

Bounds BoundsOf(const engine::Mesh& mesh, const Range& range) {
    Bounds b{mesh.positions[range.firstVertex], mesh.positions[range.firstVertex]};
    for (std::size_t v = range.firstVertex; v < range.firstVertex + range.vertexCount; ++v) {
        b.low = glm::min(b.low, mesh.positions[v]);
        b.high = glm::max(b.high, mesh.positions[v]);
    }
    return b;
}

// Every edge between welded corners is shared by exactly two faces: nothing is open.
bool Closed(const engine::Mesh& mesh, const Range& range) {
    // Each vertex's corner: vertices at one welded place share it.
    std::vector<std::pair<std::tuple<long, long, long>, std::size_t>> places;
    places.reserve(range.vertexCount);
    for (std::size_t v = range.firstVertex; v < range.firstVertex + range.vertexCount; ++v)
        places.emplace_back(Weld(mesh.positions[v]), v - range.firstVertex);
    std::sort(places.begin(), places.end());
    std::vector<int> corner(range.vertexCount);
    int id = -1;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (k == 0 || places[k].first != places[k - 1].first)
            ++id;
        corner[places[k].second] = id;
    }
    std::vector<std::pair<int, int>> edges;
    edges.reserve(3 * range.triangleCount);
    for (std::size_t t = range.firstTriangle; t < range.firstTriangle + range.triangleCount; ++t) {
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = corner[mesh.indices[3 * t + static_cast<std::size_t>(k)] - range.firstVertex];
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2])
            continue;
        for (int k = 0; k < 3; ++k)
            edges.emplace_back(std::min(c[k], c[(k + 1) % 3]), std::max(c[k], c[(k + 1) % 3]));
    }
    if (edges.empty())
        return false;
    std::sort(edges.begin(), edges.end());
    for (std::size_t k = 0; k < edges.size(); k += 2) {
        const bool paired = k + 1 < edges.size() && edges[k + 1] == edges[k];
        if (!paired || (k + 2 < edges.size() && edges[k + 2] == edges[k]))
            return false;
    }
    return true;
}

// The part as a solid when its surface is closed.
std::optional<Solid> SolidOf(const engine::Mesh& mesh, const Range& range) {
    if (range.triangleCount < 4 || !Closed(mesh, range))
        return std::nullopt;
    Solid solid{BoundsOf(mesh, range), {}};
    solid.centre = (solid.bounds.low + solid.bounds.high) * 0.5f;
    for (std::size_t v = range.firstVertex; v < range.firstVertex + range.vertexCount; ++v) {
        const vec3 offset = mesh.positions[v] - solid.centre;
        solid.reachSquared = std::max(solid.reachSquared, glm::dot(offset, offset));
    }
    for (std::size_t t = range.firstTriangle; t < range.firstTriangle + range.triangleCount; ++t) {
        const vec3 a = Corner(mesh, t, 0);
        const vec3 across = glm::cross(Corner(mesh, t, 1) - a, Corner(mesh, t, 2) - a);
        const float area = glm::length(across);
        if (area <= kWeld * kWeld)
            continue;
        const vec3 normal = across / area;
        solid.planes.emplace_back(normal, glm::dot(normal, a));
    }
    if (solid.planes.empty())
        return std::nullopt;
    return solid;
}

bool Inside(const Solid& solid, vec3 p) {
    const vec3 offset = p - solid.centre;
    if (glm::dot(offset, offset) >= solid.reachSquared)
        return false;
    auto below = [p](const vec4& plane) {
        return glm::dot(vec3(plane), p) < plane.w - kInsideMargin;
    };
    if (!below(solid.planes[solid.lastOutside]))
        return false;
    for (std::size_t i = 0; i < solid.planes.size(); ++i) {
        if (!below(solid.planes[i])) {
            solid.lastOutside = i;
            return false;
        }
    }
    return true;
}

bool BoundsHold(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::greaterThan(inner.low, outer.low + kInsideMargin)) &&
           glm::all(glm::lessThan(inner.high, outer.high - kInsideMargin));
}
}  // namespace

void DropEnclosedFaces(engine::Mesh& merged,
                       const std::vector<engine::MeshBuilder::MeshPart>& parts) {
    std::vector<Range> ranges;
    std::vector<Bounds> bounds;
    Range next;
    for (const auto& part : parts) {
        next.vertexCount = part.mesh.vertexCount();
        next.triangleCount = part.mesh.indices.size() / 3;
        ranges.push_back(next);
        bounds.push_back(next.vertexCount ? BoundsOf(merged, next) : Bounds{});
        next.firstVertex += next.vertexCount;
        next.firstTriangle += next.triangleCount;
    }
    // Worked out only for a part that holds some triangle's bounds: most never do.
    std::vector<std::optional<std::optional<Solid>>> solids(parts.size());
    auto solid = [&](std::size_t p) -> const std::optional<Solid>& {
        if (!solids[p])
            solids[p] = SolidOf(merged, ranges[p]);
        return *solids[p];
    };
    std::vector<std::uint32_t> kept;
    kept.reserve(merged.indices.size());
    std::vector<std::size_t> around;
    for (std::size_t q = 0; q < ranges.size(); ++q) {
        const Range& range = ranges[q];
        // Only a part whose bounds meet this one's can hold any of its triangles.
        around.clear();
        for (std::size_t p = 0; p < ranges.size(); ++p) {
            if (p != q && ranges[p].vertexCount != 0 && range.vertexCount != 0 &&
                glm::all(glm::lessThan(bounds[p].low, bounds[q].high)) &&
                glm::all(glm::lessThan(bounds[q].low, bounds[p].high)))
                around.push_back(p);
        }
        for (std::size_t t = range.firstTriangle; t < range.firstTriangle + range.triangleCount;
             ++t) {
            const vec3 a = Corner(merged, t, 0), b = Corner(merged, t, 1), c = Corner(merged, t, 2);
            const Bounds face{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            bool hidden = false;
            for (std::size_t i = 0; i < around.size() && !hidden; ++i) {
                const std::size_t p = around[i];
                if (!BoundsHold(bounds[p], face))
                    continue;
                const std::optional<Solid>& s = solid(p);
                hidden = s && Inside(*s, a) && Inside(*s, b) && Inside(*s, c);
            }
            if (!hidden)
                kept.insert(kept.end(), merged.indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                            merged.indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
        }
    }
    if (kept.size() != merged.indices.size()) {
        merged.indices = std::move(kept);
        ++merged.version;
    }
}

}  // namespace content
