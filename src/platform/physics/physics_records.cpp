/*
 * Finds the collider behind a Bullet object: the one its proxy names or, for a compound body, the
 * record stored on the child shape at the given index.
 */
#include "platform/physics/physics_records.h"

namespace engine::detail {

ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) {
    const ProxyInfo* info = ProxyOf(object);
    if (!info)
        return nullptr;
    if (info->collider)
        return info->collider;
    const BodyRecord* body = info->body;
    if (!body || !body->compound || childIndex < 0 ||
        childIndex >= body->compound->getNumChildShapes()) {
        return nullptr;
    }
    return static_cast<ColliderRecord*>(
        body->compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace engine::detail
