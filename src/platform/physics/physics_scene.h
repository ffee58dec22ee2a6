#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/pair_rules.h"
#include "platform/physics/physics_records.h"

namespace engine::detail {

// Everything Bullet: one dynamics world, and per Rigidbody and Collider the Bullet objects that
// stand for it. Components register while active and enabled; the scene builds their Bullet side
// lazily, at the next Sync, so a template's fields are all set by then.
class PhysicsScene {
public:
    // Two shapes closer than this count as touching. Resting contacts hover a hair above zero, so
    // a strict test would flicker between Enter and Exit.
    static constexpr float kTouchDistance = 0.01f;

    explicit PhysicsScene(const LayerMatrix& layers);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    enum class SyncDepth : std::uint8_t {
        Poses,  // for queries: new and removed components, and transforms moved by code
        Full,   // before a step: also fields, layers, triggers and objects pending destroy
    };
    void Sync(SyncDepth depth);
    // One fixed step after a full Sync: push velocities, step Bullet, apply drag, write poses back.
    void Step(float dt);
    // The touching pairs of the last step.
    void CollectTouches(std::vector<ContactSample>& out) const;

    btCollisionWorld& collisionWorld() { return *world_; }

private:
    // What a sync has to look at: fields (before steps only), moved transforms, changed layers.
    struct SyncScope {
        bool fields;
        bool moved;
        bool relayered;
    };
    void SyncCollider(ColliderRecord& record, const SyncScope& scope);
    void SyncBody(BodyRecord& record, const SyncScope& scope);
    bool Resolve(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void AttachOwn(ColliderRecord& record, BodyRecord* owner);
    void AttachPart(ColliderRecord& record, BodyRecord& owner);
    void MakeShape(ColliderRecord& record);
    void ReplaceShape(ColliderRecord& record);
    void PlaceOwn(ColliderRecord& record);
    bool RefreshPartPose(ColliderRecord& record);
    void Rebuild(BodyRecord& record);
    void Unbuild(BodyRecord& record);
    void ApplyBodyFields(BodyRecord& record);
    void Teleport(BodyRecord& record);
    void WriteBack(BodyRecord& record, float dt);
    void AddToWorld(btCollisionObject& object, int layer);
    void AddToWorld(BodyRecord& record);
    void RemoveFromWorld(btCollisionObject& object);
    void Refilter();

    const LayerMatrix& layers_;
    std::uint64_t layersVersion_ = 0;

    // Declared in construction order; the world goes first on destruction.
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    MaterialHooks materials_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    bool resolveAll_ = false;
    // Something was added, or a body taken apart: the next query must not skip its sync.
    bool structureChanged_ = false;
    // Transform::anyWorldVersion() when Bullet last matched every transform, and
    // GameObject::anyLayerVersion() when it last matched every layer.
    std::uint64_t syncedMoves_ = 0;
    std::uint64_t syncedLayers_ = 0;
};

}  // namespace engine::detail
