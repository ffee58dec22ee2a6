#include "app/tools/track_probe.h"

#include <cmath>
#include <optional>

#include "content/components/floor_pads.h"
#include "game_base/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/world.h"

namespace tools {

namespace {
namespace layers = game::layers;

constexpr float kChairRadius = 0.5f;
constexpr float kRideHeight = 0.5f;
// How far in from the chair's centre the floor must go on either side before it tips in.
constexpr float kFootprint = 0.3f;
constexpr float kFloorStep = 0.4f;
// The swept box starts this far behind the chair, so a wall it rests against is not inside it.
constexpr float kBackOff = 1.0f;

// What the pad on this object does, if it is one.
std::optional<PadArea> PadOn(const engine::GameObject& object) {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box)
        return std::nullopt;
    PadArea pad;
    if (const auto* boost = object.GetComponent<content::BoostPad>()) {
        pad = {PadArea::Kind::Boost, {}, {}, boost->speed};
    } else if (const auto* slick = object.GetComponent<content::SlickPad>()) {
        pad = {PadArea::Kind::Slick, {}, {}, slick->drag};
    } else if (const auto* belt = object.GetComponent<content::ConveyorPad>()) {
        pad = {PadArea::Kind::Conveyor, {}, {}, belt->drift};
    } else {
        return std::nullopt;
    }
    const glm::vec3 centre = object.transform().position() + box->center();
    const glm::vec3 half = box->size() * 0.5f;
    pad.low = {centre.x - half.x, centre.z - half.z};
    pad.high = {centre.x + half.x, centre.z + half.z};
    return pad;
}

struct SweepHit {
    float distance = kNothing;
    bool moving = false;  // a trap that slides or turns
};

SweepHit Sweep(glm::vec3 from, glm::vec3 direction, float halfWidth, float reach,
               engine::Physics::LayerMask mask) {
    glm::vec3 start = from - direction * kBackOff;
    glm::vec3 half{halfWidth, 0.3f, halfWidth};
    auto hit = engine::Physics::BoxCast(start, half, glm::quat(1, 0, 0, 0), direction,
                                        reach + kBackOff, mask);
    if (!hit)
        return {};
    return {std::max(0.0f, hit->distance - kBackOff), hit->rigidbody != nullptr};
}
}  // namespace

TrackProbe::TrackProbe(float margin, float spread) : margin_(margin), spread_(spread) {
    for (engine::GameObject* object : engine::World::Current().Objects()) {
        const int layer = object->layer();
        if (!object->activeInHierarchy())
            continue;
        hasBarriers_ = hasBarriers_ || layer == layers::kBarrier;
        hasMovingTraps_ = hasMovingTraps_ || (layer == layers::kTrap &&
                                              object->GetComponent<engine::Rigidbody>() != nullptr);
        if (layer == layers::kPad) {
            if (std::optional<PadArea> pad = PadOn(*object))
                pads_.push_back(*pad);
            continue;
        }
        if (layer != layers::kFloor && layer != layers::kWall)
            continue;
        const auto* box = object->GetComponent<engine::BoxCollider>();
        if (!box)
            continue;
        glm::vec3 centre = object->transform().position() + box->center();
        glm::vec3 half = box->size() * 0.5f;
        // The ceiling over the track is no wall that a chair on the floor meets.
        if (centre.y - half.y > kRideHeight)
            continue;
        Area area{centre.x - half.x, centre.x + half.x, centre.z - half.z, centre.z + half.z};
        (layer == layers::kFloor ? floor_ : walls_).push_back(area);
    }
}

PathView TrackProbe::Look(glm::vec3 from, glm::vec3 direction, float reach) const {
    // At the height of a chair on the floor: one in the air after a barrier lands again.
    from.y = kRideHeight;
    PathView view;
    const auto obstacles = layers::Mask({layers::kTrap, layers::kWall});
    view.clear = Sweep(from, direction, kChairRadius, reach, obstacles).distance;
    // Traps that move get room to spare: they may have moved into the way by the time the chair
    // gets there.
    if (margin_ > 0 && hasMovingTraps_) {
        SweepHit wide = Sweep(from, direction, kChairRadius + margin_, reach, obstacles);
        if (wide.moving)
            view.clear = std::min(view.clear, wide.distance);
    }
    if (hasBarriers_) {
        view.barrier =
            Sweep(from, direction, kChairRadius, reach, layers::Mask({layers::kBarrier})).distance;
    }
    view.floor = FloorReach(from, direction, reach);
    return view;
}

float TrackProbe::FloorReach(glm::vec3 from, glm::vec3 direction, float reach) const {
    const glm::vec3 side{direction.z, 0, -direction.x};
    for (float along = 0; along <= reach; along += kFloorStep) {
        const glm::vec3 at = from + direction * along;
        const float half = kFootprint + along * spread_;
        for (float across : {0.0f, -half, half}) {
            glm::vec3 spot = at + side * across;
            if (!FloorAt(spot.x, spot.z) && !WallBetween({from.x, from.z}, {spot.x, spot.z}))
                return along;
        }
    }
    return kNothing;
}

bool TrackProbe::WallBetween(glm::vec2 from, glm::vec2 to) const {
    // The slab test of the segment against each wall's box.
    const glm::vec2 delta = to - from;
    for (const Area& wall : walls_) {
        float enter = 0, leave = 1;
        const float lows[2] = {wall.minX, wall.minZ}, highs[2] = {wall.maxX, wall.maxZ};
        bool misses = false;
        for (int axis = 0; axis < 2 && !misses; ++axis) {
            if (std::abs(delta[axis]) < 1e-6f) {
                misses = from[axis] < lows[axis] || from[axis] > highs[axis];
                continue;
            }
            float a = (lows[axis] - from[axis]) / delta[axis];
            float b = (highs[axis] - from[axis]) / delta[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
            misses = enter > leave;
        }
        if (!misses)
            return true;
    }
    return false;
}

bool TrackProbe::FloorAt(float x, float z) const {
    for (const Area& area : floor_) {
        if (x >= area.minX && x <= area.maxX && z >= area.minZ && z <= area.maxZ)
            return true;
    }
    return false;
}

}  // namespace tools
