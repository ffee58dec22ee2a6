/*
 * Tells Bullet which objects may pair up and replaces its mixing of friction and restitution. The
 * filter reads the ProxyInfo of each object, while the material callbacks look up collider
 * records. An object without them is refused a pair by the first and left to Bullet's own values
 * by the second.
 */
#include "platform/physics/pair_rules.h"

#include "platform/physics/physics_records.h"

namespace engine::detail {

namespace {

const ProxyInfo* InfoOf(const btBroadphaseProxy* proxy) {
    return ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Bullet asks per pair of objects (its continuous collision asks only that way), then per contact
// point, naming the parts of compounds.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // No part is named yet, hence -1. Where that finds no collider, Bullet's value stands until
    // CombineAtPoint can name the part.
    const ColliderRecord* x = ColliderOf(a, -1);
    const ColliderRecord* y = ColliderOf(b, -1);
    if (!x || !y)
        return btManifoldResult::calculateCombinedFriction(a, b);
    // Values of 0.6 and 0.2 give 0.4.
    return (x->collider->friction + y->collider->friction) * 0.5f;
}

btScalar AverageBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    const ColliderRecord* x = ColliderOf(a, -1);
    const ColliderRecord* y = ColliderOf(b, -1);
    if (!x || !y)
        return btManifoldResult::calculateCombinedRestitution(a, b);
    return (x->collider->bounciness + y->collider->bounciness) * 0.5f;
}

// Bullet calls this only if one of the objects carries CF_CUSTOM_MATERIAL_CALLBACK. If either
// record is missing, the point keeps the values already computed for it.
bool CombineAtPoint(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                    const btCollisionObjectWrapper* w1, int, int index1) {
    const ColliderRecord* a = ColliderOf(w0->getCollisionObject(), index0);
    const ColliderRecord* b = ColliderOf(w1->getCollisionObject(), index1);
    if (a && b) {
        point.m_combinedFriction = (a->collider->friction + b->collider->friction) * 0.5f;
        point.m_combinedRestitution = (a->collider->bounciness + b->collider->bounciness) * 0.5f;
    }
    return true;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
        return false;
    }
    const ProxyInfo* a = InfoOf(p0);
    const ProxyInfo* b = InfoOf(p1);
    if (!a || !b)
        return false;
    if (a->body && a->body == b->body)
        return false;
    // Settled before the dynamic test, so a trigger also meets bodies that are not dynamic.
    if (a->trigger || b->trigger)
        return a->body || b->body;
    return (a->body && a->body->Dynamic()) || (b->body && b->body->Dynamic());
}

MaterialHooks::MaterialHooks() {
    gContactAddedCallback = CombineAtPoint;
    gCalculateCombinedFrictionCallback = AverageFriction;
    gCalculateCombinedRestitutionCallback = AverageBounciness;
}

MaterialHooks::~MaterialHooks() {
    // A hook that someone else has installed since is left in place.
    if (gContactAddedCallback == CombineAtPoint)
        gContactAddedCallback = nullptr;
    if (gCalculateCombinedFrictionCallback == AverageFriction) {
        // Bullet calls the two combining hooks without a null test, so they get its defaults back,
        // not null.
        gCalculateCombinedFrictionCallback = btManifoldResult::calculateCombinedFriction;
    }
    if (gCalculateCombinedRestitutionCallback == AverageBounciness) {
        gCalculateCombinedRestitutionCallback = btManifoldResult::calculateCombinedRestitution;
    }
}

}  // namespace engine::detail
