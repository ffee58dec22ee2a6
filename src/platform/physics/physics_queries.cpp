#include "platform/physics/physics_queries.h"

#include <algorithm>
#include <cmath>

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
        const ColliderRecord* single = ColliderOf(object, -1);
        return !single || Accepts(*single);
    }

private:
    Physics::LayerMask mask_;
    QueryTriggers triggers_;
};

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

class NearestRay final : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestRay(QueryFilter filter) : filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        ColliderRecord* record =
            ColliderOf(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        if (!record || !filter_.Accepts(*record))
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = record;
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

// A usable direction and length, or false when there is nothing to cast.
bool Prepare(glm::vec3& direction, float& maxDistance) {
    float length = glm::length(direction);
    if (!(length > 1e-12f) || !(maxDistance > 0.0f))
        return false;
    direction /= length;
    maxDistance = std::min(maxDistance, kLongestQuery);
    return true;
}

void Fill(RaycastHit& hit, const ColliderRecord& record, glm::vec3 point, const btVector3& normal,
          float distance) {
    hit.collider = record.collider;
    hit.gameObject = record.object;
    hit.rigidbody = record.owner ? record.owner->body : nullptr;
    hit.point = point;
    btScalar length = normal.length();
    hit.normal = length > 0.0f ? ToGlm(normal / length) : glm::vec3(0.0f);
    hit.distance = distance;
}

}  // namespace

bool CastRay(btCollisionWorld& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
             Physics::LayerMask layerMask, QueryTriggers triggers, RaycastHit& hit) {
    if (!Prepare(direction, maxDistance))
        return false;
    glm::vec3 end = origin + direction * maxDistance;
    NearestRay ray(QueryFilter(layerMask, triggers));
    world.rayTest(ToBullet(origin), ToBullet(end), ray);
    if (!ray.hit)
        return false;
    float distance = ray.m_closestHitFraction * maxDistance;
    Fill(hit, *ray.hit, origin + direction * distance, ray.normal, distance);
    return true;
}

bool CastBox(btCollisionWorld& world, glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
             glm::quat orientation, float maxDistance, Physics::LayerMask layerMask,
             QueryTriggers triggers, RaycastHit& hit) {
    if (!Prepare(direction, maxDistance))
        return false;
    auto box = BuildBox(halfExtents);
    btQuaternion rotation = ToBullet(glm::normalize(orientation));
    btTransform from(rotation, ToBullet(center));
    btTransform to(rotation, ToBullet(center + direction * maxDistance));
    NearestSweep sweep(QueryFilter(layerMask, triggers));
    world.convexSweepTest(box.get(), from, to, sweep);
    if (!sweep.hit)
        return false;
    Fill(hit, *sweep.hit, ToGlm(sweep.point), sweep.normal,
         sweep.m_closestHitFraction * maxDistance);
    return true;
}

}  // namespace engine::detail
