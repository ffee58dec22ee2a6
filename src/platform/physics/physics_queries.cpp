/*
 * Answers ray casts, box sweeps and bounds checks against a Bullet collision world. Both casts
 * normalise their input in Prepare, let Bullet report hits to a callback that keeps the nearest
 * accepted one, and turn it into a RaycastHit in HitOn. Filtering happens twice:
 * QueryFilter::MayHit rejects whole objects early, and Accepts judges the very collider that was
 * hit, which matters for compounds. Hits are measured as fractions of the cast, with
 * m_closestHitFraction as the shrinking limit.
 */
#include "platform/physics/physics_queries.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/shape_factory.h"

namespace engine::detail {

namespace {

// Beyond this Bullet's broadphase loses precision; an infinite ray is this long.
constexpr float kLongestQuery = 1e5f;

// Per hit: the collider's own layer, its trigger flag and whether it is going.
class QueryFilter {
public:
    QueryFilter(Physics::LayerMask mask, QueryTriggers triggers)
        : mask_(mask), triggers_(triggers) {}

    // The layer is tested as a bit: layer 3 is bit value 8, so a mask of 12 accepts it and a mask
    // of 4 does not.
    bool Accepts(const ColliderRecord& record) const {
        if (record.object->IsPendingDestroy())
            return false;
        if (record.collider->isTrigger && triggers_ == QueryTriggers::Ignore)
            return false;
        return (mask_ & LayerMatrix::Bit(record.object->layer())) != 0;
    }
    // A compound may hold colliders on several layers, so only single ones are judged here.
    bool MayHit(const btBroadphaseProxy* proxy) const {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Null means no single collider speaks for the object, so it passes here and is settled
        // per hit by Accepts.
        const ColliderRecord* single = ColliderOf(object, -1);
        return !single || Accepts(*single);
    }

private:
    Physics::LayerMask mask_;
    QueryTriggers triggers_;
};

// For a compound, Bullet passes the index of the child shape in m_triangleIndex. A plain shape
// comes without the info, and -1 stands for the object as a whole.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Bullet reports only hits closer than m_closestHitFraction, so each accepted hit replaces the one
// before and the last one kept is the nearest.
class NearestRay final : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestRay(QueryFilter filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        ColliderRecord* record =
            ColliderOf(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the limit unchanged makes a rejected collider transparent: whatever lies
        // behind it can still be hit.
        if (!record || !filter_.Accepts(*record))
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = record;
        // A normal given in the object's frame needs the object's rotation, but not its position,
        // to become a world direction.
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    ColliderRecord* hit = nullptr;
    btVector3 normal{0, 0, 0};

private:
    QueryFilter filter_;
};

// Works like NearestRay but also keeps the contact point, because a box touches with its surface
// and the point cannot be worked out from the path of its centre.
class NearestSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit NearestSweep(QueryFilter filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        // Bullet reports a shape the box starts in at fraction 0 when the sweep heads deeper, and
        // not at all when it heads out; neither counts, as with rays.
        if (result.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        ColliderRecord* record =
            ColliderOf(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (!record || !filter_.Accepts(*record))
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit = record;
        point = result.m_hitPointLocal;  // Bullet reports sweep points in world space
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    ColliderRecord* hit = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

private:
    QueryFilter filter_;
};

// The objects a box sweep may meet, with the fraction of the sweep at which the box's bounds
// first reach each one's: no hit on it can come sooner, so visited nearest first a sweep can stop
// at the first candidate that starts beyond the nearest hit so far.
class SweepCandidates final : public btBroadphaseRayCallback {
public:
    struct Candidate {
        btScalar entry;
        btCollisionObject* object;
    };

    SweepCandidates(const btVector3& from, const btVector3& to, const btVector3& boxMin,
                    const btVector3& boxMax, QueryFilter filter)
        : from_(from), path_(to - from), boxMin_(boxMin), boxMax_(boxMax), filter_(filter) {
        // What Bullet's own sweep sets up for its walk of the broadphase.
        const btVector3 direction = path_.fuzzyZero() ? btVector3(0, 0, 0) : path_.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            // An axis without motion gets a huge inverse in place of a division by zero.
            m_rayDirectionInverse[axis] =
                direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        // The direction has unit length, so this is the length of the sweep: a path of (0, 0, -5)
        // gives 5.
        m_lambda_max = direction.dot(path_);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter_.MayHit(proxy))
            return true;
        // Where the box's centre must be for the two bounds to touch, a hair wider for rounding.
        const btVector3 slack(kSlack, kSlack, kSlack);
        // Growing the object's bounds by the box's lets the sweep be treated as a ray from the
        // box's centre. boxMin_ and boxMax_ must therefore be relative to that centre.
        const btVector3 low = proxy->m_aabbMin - boxMax_ - slack;
        const btVector3 high = proxy->m_aabbMax - boxMin_ + slack;
        // Each axis narrows the span of fractions in which the bounds overlap. A box reaching 0.5
        // each way, moving from x = 0 to 10 towards bounds of 4 to 6, enters at 0.35 and leaves at
        // 0.65, slack aside. Starting from 0 and 1 limits the span to the sweep, so bounds that
        // overlap at the start get entry 0.
        btScalar enter = 0.0f, leave = 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar start = from_[axis], along = path_[axis];
            // Without motion along this axis the division below is meaningless; the start must
            // already lie between the bounds, or the two never meet.
            if (std::abs(along) < 1e-12f) {
                if (start < low[axis] || start > high[axis])
                    return true;
                continue;
            }
            btScalar t0 = (low[axis] - start) / along, t1 = (high[axis] - start) / along;
            // Moving in the negative direction reaches the high side first.
            if (t0 > t1)
                std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            if (enter > leave)
                return true;
        }
        found.push_back({enter, static_cast<btCollisionObject*>(proxy->m_clientObject)});
        return true;
    }

    std::vector<Candidate> found;

private:
    // Too wide costs at most a needless exact test; too narrow could lose a candidate or give it
    // an entry later than its real hit, which would end CastBox's loop too early.
    static constexpr btScalar kSlack = 1e-3f;

    btVector3 from_;
    btVector3 path_;
    btVector3 boxMin_;
    btVector3 boxMax_;
    QueryFilter filter_;
};

// A usable direction and length, or false when there is nothing to cast.
bool Prepare(glm::vec3& direction, float& maxDistance) {
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f))
        return false;
    direction /= length;
    // The caller's variable is changed, so the cast's end and the hit distance both use the
    // shortened length.
    maxDistance = std::min(maxDistance, kLongestQuery);
    return true;
}

RaycastHit HitOn(const ColliderRecord& record, glm::vec3 point, const btVector3& normal,
                 float distance) {
    RaycastHit hit;
    hit.collider = record.collider;
    hit.gameObject = record.object;
    // A collider without an owner reports no rigidbody.
    hit.rigidbody = record.owner ? record.owner->body : nullptr;
    hit.point = point;
    btScalar length = normal.length();
    // A zero normal stays zero, as dividing by its length would give NaN.
    hit.normal = length > 0.0f ? ToGlm(normal / length) : glm::vec3(0.0f);
    hit.distance = distance;
    return hit;
}

}  // namespace

std::optional<RaycastHit> CastRay(btCollisionWorld& world, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance, Physics::LayerMask layerMask,
                                  QueryTriggers triggers) {
    if (!Prepare(direction, maxDistance))
        return std::nullopt;
    glm::vec3 end = origin + direction * maxDistance;
    NearestRay ray(QueryFilter(layerMask, triggers));
    world.rayTest(ToBullet(origin), ToBullet(end), ray);
    if (!ray.hit)
        return std::nullopt;
    // A fraction of 0.25 on a ray of 40 is a distance of 10.
    float distance = ray.m_closestHitFraction * maxDistance;
    return HitOn(*ray.hit, origin + direction * distance, ray.normal, distance);
}

// Only MayHit is asked, and it lets compounds through unjudged. So false is certain, while true
// means that a closer query is worth making.
bool AnyBoundsWithin(btCollisionWorld& world, glm::vec3 low, glm::vec3 high,
                     Physics::LayerMask layerMask, QueryTriggers triggers) {
    struct Finder final : btBroadphaseAabbCallback {
        explicit Finder(QueryFilter filter) : filter(filter) {}
        bool process(const btBroadphaseProxy* proxy) override {
            found = found || filter.MayHit(proxy);
            return true;
        }
        QueryFilter filter;
        bool found = false;
    } finder{QueryFilter(layerMask, triggers)};
    world.getBroadphase()->aabbTest(ToBullet(low), ToBullet(high), finder);
    return finder.found;
}

// Gathers candidates from the broadphase, sorts them by the earliest possible contact and sweeps
// the exact shapes in that order, so distant objects are often never tested.
std::optional<RaycastHit> CastBox(btCollisionWorld& world, glm::vec3 center, glm::vec3 halfExtents,
                                  glm::quat orientation, glm::vec3 direction, float maxDistance,
                                  Physics::LayerMask layerMask, QueryTriggers triggers) {
    if (!Prepare(direction, maxDistance))
        return std::nullopt;
    auto box = BuildBox(halfExtents);
    btQuaternion rotation = ToBullet(glm::normalize(orientation));
    btTransform from(rotation, ToBullet(center));
    btTransform to(rotation, ToBullet(center + direction * maxDistance));
    const QueryFilter filter(layerMask, triggers);
    btVector3 boxMin, boxMax;
    // Rotation without position gives bounds around the centre, as SweepCandidates and the
    // broadphase walk expect. The box does not turn on its way, so they hold for the whole sweep.
    box->getAabb(btTransform(rotation), boxMin, boxMax);
    SweepCandidates candidates(from.getOrigin(), to.getOrigin(), boxMin, boxMax, filter);
    world.getBroadphase()->rayTest(from.getOrigin(), to.getOrigin(), candidates, boxMin, boxMax);
    std::sort(candidates.found.begin(), candidates.found.end(),
              [](const auto& a, const auto& b) { return a.entry < b.entry; });
    // One callback serves all candidates, so its limit carries over from each object to the next.
    // It starts at 1, the end of the sweep.
    NearestSweep sweep(filter);
    // The early stop relies on the sort: after a hit at 0.3, a candidate entering at 0.2 is still
    // tested, but one at 0.4 ends the loop, since those after it enter no sooner.
    for (const SweepCandidates::Candidate& candidate : candidates.found) {
        // Only a strictly nearer hit replaces the one found.
        if (candidate.entry >= sweep.m_closestHitFraction)
            break;
        btCollisionWorld::objectQuerySingle(box.get(), from, to, candidate.object,
                                            candidate.object->getCollisionShape(),
                                            candidate.object->getWorldTransform(), sweep, 0.0f);
    }
    if (!sweep.hit)
        return std::nullopt;
    return HitOn(*sweep.hit, ToGlm(sweep.point), sweep.normal,
                 sweep.m_closestHitFraction * maxDistance);
}

}  // namespace engine::detail
