#include "app/levels/in_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace levels {

namespace {
using content::LevelPiece;
using Kind = LevelPiece::Kind;
using glm::vec3;
namespace track = content::track;

// The play camera: where it stands over the start grid, how it follows a chair, its pitch and
// its field of view on a portrait screen.
constexpr vec3 kStartCamera{0.1f, 7.8f, -74.6f};
constexpr vec3 kFollowOffset{0, 9.2f, -8.6f};
constexpr float kRideHeight = 0.5f;
constexpr float kPitchDegrees = 36.0f;
constexpr float kFieldOfViewDegrees = 72.0f;
constexpr float kAspect = 360.0f / 640.0f;
// The share of the screen's height, from its centre to its edge, that the race readout covers at
// the top and the banner at the bottom.
constexpr float kReadoutTop = 0.69f;
constexpr float kBannerBottom = -0.84f;
// Two full pulls, each a slide of about twelve units.
constexpr float kTwoPulls = 24.0f;

struct Box3 {
    vec3 low, high;
};

Box3 BoundsOf(const LevelPiece& p) {
    auto [x, z] = content::Footprint(p);
    if (p.kind == Kind::Mover) {
        // Where it stands between its ends.
        x = p.x;
        z = p.z;
    }
    // A bumper stands a post's height; a pad lies on the floor.
    const float height = p.kind == Kind::Bumper ? 1.0f : p.height;
    return {{x[0], 0, z[0]}, {x[1], height, z[1]}};
}

bool Occludes(const LevelPiece& p) {
    return p.kind == Kind::Wall || p.kind == Kind::Block || p.kind == Kind::Pillar ||
           p.kind == Kind::Mover || p.kind == Kind::Bumper;
}

// Whether the segment from `from` to `to` passes through the box (the slab test).
bool Crosses(vec3 from, vec3 to, const Box3& box) {
    float enter = 0, leave = 1;
    const vec3 d = to - from;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-6f) {
            if (from[axis] < box.low[axis] || from[axis] > box.high[axis])
                return false;
            continue;
        }
        float a = (box.low[axis] - from[axis]) / d[axis],
              b = (box.high[axis] - from[axis]) / d[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave)
            return false;
    }
    // A touch at the very end is the point itself resting on a neighbour.
    return enter < 0.999f;
}

// Where on the screen a point shows, from -1 to 1 each way; nothing behind the camera.
std::optional<glm::vec2> OnScreen(vec3 camera, vec3 point) {
    const float pitch = glm::radians(kPitchDegrees);
    const vec3 forward{0, -std::sin(pitch), std::cos(pitch)},
        up{0, std::cos(pitch), std::sin(pitch)};
    const vec3 d = point - camera;
    const float depth = glm::dot(d, forward);
    if (depth < 0.3f)
        return std::nullopt;
    const float spread = std::tan(glm::radians(kFieldOfViewDegrees / 2));
    return glm::vec2{d.x / (depth * spread * kAspect), glm::dot(d, up) / (depth * spread)};
}

std::vector<vec3> Samples(const Box3& box) {
    const vec3 c = (box.low + box.high) * 0.5f;
    const float y = box.high.y + 0.01f;
    return {{c.x, y, c.z},
            {box.low.x, y, box.low.z},
            {box.high.x, y, box.low.z},
            {box.low.x, y, box.high.z},
            {box.high.x, y, box.high.z}};
}
}  // namespace

std::vector<std::string> HiddenHazards(const content::LevelLayout& layout) {
    std::vector<std::string> hidden;
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const LevelPiece& p = layout.pieces[i];
        if (p.kind == Kind::Floor || p.kind == Kind::Wall)
            continue;
        const Box3 box = BoundsOf(p);
        const float chairZ = std::max(track::kStartZ, box.low.z - kTwoPulls);
        const vec3 follow{0, kRideHeight + kFollowOffset.y, chairZ + kFollowOffset.z};
        bool seen = false;
        for (vec3 camera : {kStartCamera, follow}) {
            for (vec3 point : Samples(box)) {
                const std::optional<glm::vec2> at = OnScreen(camera, point);
                if (!at || std::abs(at->x) > 1 || at->y > kReadoutTop || at->y < kBannerBottom)
                    continue;
                bool blocked = false;
                for (size_t k = 0; k < layout.pieces.size() && !blocked; ++k) {
                    blocked = k != i && Occludes(layout.pieces[k]) &&
                              Crosses(camera, point, BoundsOf(layout.pieces[k]));
                }
                seen = !blocked;
                if (seen)
                    break;
            }
            if (seen)
                break;
        }
        if (!seen) {
            hidden.push_back("pieces[" + std::to_string(i) + "] (" +
                             std::string(content::KindName(p.kind)) +
                             ") is out of sight two pulls before a racer reaches it");
        }
    }
    return hidden;
}

}  // namespace levels
