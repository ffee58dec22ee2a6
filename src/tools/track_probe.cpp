/*
 * Measures how far a chair could go in one direction before something is in the way. The
 * constructor records the floor as flat rectangles, and Look combines box casts for solid things
 * with a walk over those rectangles for gaps. A floor that moves or is switched on later is not
 * noticed, so the probe must be built once the track stands.
 */
#include "tools/track_probe.h"

#include <cmath>

#include "content/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/runtime/world.h"

namespace tools {

namespace {
namespace layers = content::layers;

constexpr float kChairRadius = 0.5f;
// How far in from the chair's centre the floor must go on either side before it tips in.
constexpr float kFootprint = 0.3f;
constexpr float kFloorStep = 0.4f;
// The swept box starts this far behind the chair, so a wall it rests against is not inside it.
constexpr float kBackOff = 1.0f;

// The cast is lengthened by the back-off and the result shortened by it, so distances count from
// the chair's centre. A hit at 3.0 gives 2.0; one at 0.6, behind the centre, gives 0.
float Sweep(glm::vec3 from, glm::vec3 direction, float halfWidth, float reach,
            engine::Physics::LayerMask mask) {
    engine::RaycastHit hit;
    glm::vec3 start = from - direction * kBackOff;
    glm::vec3 half{halfWidth, 0.3f, halfWidth};
    if (!engine::Physics::BoxCast(start, half, direction, glm::quat(1, 0, 0, 0), hit,
                                  reach + kBackOff, mask)) {
        return kNothing;
    }
    return std::max(0.0f, hit.distance - kBackOff);
}
}  // namespace

TrackProbe::TrackProbe(float margin, float spread) : margin_(margin), spread_(spread) {
    for (engine::GameObject* object : engine::World::Current().Objects()) {
        if (object->layer() != layers::kFloor || !object->activeInHierarchy())
            continue;
        const auto* box = object->GetComponent<engine::BoxCollider>();
        if (!box)
            continue;
        // No rotation is applied, so the rectangles rely on floor boxes lying square to the axes.
        glm::vec3 centre = object->transform().position() + box->center();
        glm::vec3 half = box->size() * 0.5f;
        floor_.push_back(
            {centre.x - half.x, centre.x + half.x, centre.z - half.z, centre.z + half.z});
    }
}

PathView TrackProbe::Look(glm::vec3 from, glm::vec3 direction, float reach) const {
    PathView view;
    // The margin widens the sweep for traps and walls; barriers are swept at the bare chair width.
    const float halfWidth = kChairRadius + margin_;
    view.clear =
        Sweep(from, direction, halfWidth, reach, layers::Mask({layers::kTrap, layers::kWall}));
    view.barrier = Sweep(from, direction, kChairRadius, reach, layers::Mask({layers::kBarrier}));
    // The direction turned a quarter in the floor plane: (0, 0, 1) gives (1, 0, 0).
    const glm::vec3 side{direction.z, 0, -direction.x};
    for (float along = 0; along <= reach; along += kFloorStep) {
        glm::vec3 at = from + direction * along;
        // The checked width grows with distance to allow for drift: with a spread of 0.1 it is 0.7
        // to each side after 4 units.
        const float half = kFootprint + along * spread_;
        for (float across : {-half, 0.0f, half}) {
            glm::vec3 spot = at + side * across;
            if (!FloorAt(spot.x, spot.z)) {
                // The gap is placed at the step that found it, so it is known to within one
                // kFloorStep.
                view.floor = along;
                return view;
            }
        }
    }
    return view;
}

// Edges count as floor, so rectangles that touch leave no gap between them. Height is ignored.
bool TrackProbe::FloorAt(float x, float z) const {
    for (const Area& area : floor_) {
        if (x >= area.minX && x <= area.maxX && z >= area.minZ && z <= area.maxZ)
            return true;
    }
    return false;
}

}  // namespace tools
