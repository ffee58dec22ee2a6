#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the physics scene keeps per component, beside the Bullet objects it owns for it.
namespace engine::detail {

struct BodyRecord;
struct ColliderRecord;

// The user pointer of every Bullet object of ours: what the pair filter, the contact scan and the
// queries need to know about it.
struct ProxyInfo {
    BodyRecord* body = nullptr;          // the body it is, or the body a trigger rides on
    ColliderRecord* collider = nullptr;  // the one collider it stands for; null for a compound
    bool trigger = false;
};

// Marks our Bullet objects, so that Bullet's global hooks can tell them from anyone else's.
inline constexpr int kOurObjectTag = 0x5357;

// Our bookkeeping for a Bullet object of ours, or null for any other.
inline const ProxyInfo* ProxyOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != kOurObjectTag)
        return nullptr;
    return static_cast<const ProxyInfo*>(object->getUserPointer());
}

struct ColliderRecord;

// The collider behind a Bullet object of ours, given the child index of a compound (or -1).
ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);

enum class ColliderRole : std::uint8_t {
    Unresolved,  // to be placed at the next sync
    Parked,      // out of the world while its body is not simulated
    Own,         // its own Bullet object: a static collider, or any trigger
    Part,        // a solid part of its body's Bullet body
};

struct ColliderRecord {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    GameObject* object = nullptr;
    std::size_t index = 0;  // in the scene's list

    ColliderRole role = ColliderRole::Unresolved;
    BodyRecord* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> own;  // Own role only
    ProxyInfo proxy;

    ColliderShape builtShape;
    std::uint32_t builtShapeVersion = 0;
    glm::vec3 builtScale{1.0f};
    bool builtTrigger = false;
    int builtLayer = 0;
    btTransform partPose = btTransform::getIdentity();  // Part: in its body's object frame
    std::uint64_t seenVersion = 0;
};

struct BodyRecord {
    Rigidbody* body = nullptr;
    Transform* transform = nullptr;
    GameObject* object = nullptr;
    std::size_t index = 0;

    std::unique_ptr<btRigidBody> rigid;
    // With exactly one part the body uses that part's shape, so Bullet's continuous collision
    // (convex shapes only) keeps fast racers out of thin walls; otherwise a compound.
    std::unique_ptr<btCompoundShape> compound;
    btTransform offset = btTransform::getIdentity();  // Bullet's frame in the object's frame
    std::vector<ColliderRecord*> parts;
    std::vector<ColliderRecord*> riders;  // triggers that travel with it
    ProxyInfo proxy;

    bool inWorld = false;
    bool shapeDirty = true;
    int builtLayer = 0;
    bool builtKinematic = false;
    float builtMass = 0.0f;
    bool builtGravity = true;
    RigidbodyConstraints builtConstraints = RigidbodyConstraints::None;
    std::uint64_t seenVersion = 0;

    glm::vec3 stepVelocity{0.0f};  // as the last step began
    btVector3 stepOrigin{0, 0, 0};

    bool Dynamic() const { return !builtKinematic; }
};

}  // namespace engine::detail
