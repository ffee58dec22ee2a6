// The per-step half of PhysicsScene: bringing Bullet up to date, stepping, writing poses back and
// reading the touches. Registration and building live in physics_scene.cpp.
#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_scene.h"

namespace engine::detail {

// An object pending destroy stays in Bullet until its frame ends, as everything else about it
// does; messages and queries pass over it.
void PhysicsScene::Sync(SyncDepth depth) {
    SyncScope scope{depth == SyncDepth::Full, Transform::anyWorldVersion() != syncedMoves_,
                    GameObject::anyLayerVersion() != syncedLayers_};
    // Queries come in runs with nothing moving between them; one look tells.
    bool settled = !structureChanged_ && !resolveAll_ && layers_.version() == layersVersion_;
    if (!scope.fields && !scope.moved && settled)
        return;
    if (layers_.version() != layersVersion_) {
        layersVersion_ = layers_.version();
        Refilter();
    }
    if (resolveAll_) {
        resolveAll_ = false;
        for (auto& record : colliders_)
            Resolve(*record);
    }
    // Colliders first: their changes decide which bodies need rebuilding.
    for (auto& record : colliders_)
        SyncCollider(*record, scope);
    for (auto& record : bodies_)
        SyncBody(*record, scope);
    structureChanged_ = false;
    syncedMoves_ = Transform::anyWorldVersion();
    // Queries read layers live, so only a sync before a step catches up with them.
    if (scope.fields)
        syncedLayers_ = GameObject::anyLayerVersion();
}

void PhysicsScene::SyncCollider(ColliderRecord& record, const SyncScope& scope) {
    if (record.role == ColliderRole::Unresolved) {
        Resolve(record);
        return;
    }
    if (record.role == ColliderRole::Parked)
        return;
    bool reshape = false;
    if (scope.fields) {
        if (record.collider->isTrigger != record.builtTrigger) {
            Resolve(record);
            return;
        }
        if (scope.relayered && record.role == ColliderRole::Own &&
            record.object->layer() != record.builtLayer) {
            record.builtLayer = record.object->layer();
            RemoveFromWorld(*record.own);
            AddToWorld(*record.own, record.builtLayer);
        }
        reshape = record.collider->shapeVersion_ != record.builtShapeVersion;
    }
    if (scope.moved && record.transform->worldVersion() != record.seenVersion) {
        // A move may be a new parent, and with it another body.
        if (Resolve(record))
            return;
        record.seenVersion = record.transform->worldVersion();
        if (record.transform->lossyScale() != record.builtScale) {
            reshape = true;
        } else if (record.role == ColliderRole::Own) {
            PlaceOwn(record);
        } else if (RefreshPartPose(record)) {
            Unbuild(*record.owner);
        }
    }
    if (reshape)
        ReplaceShape(record);
}

void PhysicsScene::SyncBody(BodyRecord& record, const SyncScope& scope) {
    if (scope.fields) {
        const Rigidbody& body = *record.body;
        if (body.kinematic_ != record.builtKinematic ||
            (scope.relayered && record.object->layer() != record.builtLayer)) {
            Unbuild(record);
        } else if (!record.shapeDirty &&
                   (body.mass != record.builtMass || body.useGravity != record.builtGravity ||
                    body.constraints_ != record.builtConstraints)) {
            ApplyBodyFields(record);
        }
    }
    if (record.shapeDirty) {
        Rebuild(record);
    } else if (scope.moved && record.transform->worldVersion() != record.seenVersion) {
        Teleport(record);
    }
}

void PhysicsScene::Step(float dt) {
    for (auto& owned : bodies_) {
        BodyRecord& record = *owned;
        if (!record.inWorld)
            continue;
        record.stepOrigin = record.rigid->getWorldTransform().getOrigin();
        if (!record.Dynamic())
            continue;
        const Rigidbody& body = *record.body;
        record.rigid->setLinearVelocity(ToBullet(body.velocity_));
        record.rigid->setAngularVelocity(ToBullet(body.angularVelocity_));
        record.stepVelocity = body.velocity_;
    }
    // No sub-steps: exactly one step of the given length.
    world_->stepSimulation(dt, 0, dt);
    for (auto& owned : bodies_) {
        if (owned->inWorld)
            WriteBack(*owned, dt);
    }
    // Only our own writes moved anything since the sync, and Bullet already holds them.
    syncedMoves_ = Transform::anyWorldVersion();
}

void PhysicsScene::WriteBack(BodyRecord& record, float dt) {
    Rigidbody& body = *record.body;
    btRigidBody& rigid = *record.rigid;
    if (!record.Dynamic()) {
        // Bullet derived these from the moves code made.
        body.velocity_ = ToGlm(rigid.getLinearVelocity());
        body.angularVelocity_ = ToGlm(rigid.getAngularVelocity());
        record.stepVelocity = body.velocity_;
        return;
    }
    glm::vec3 freeLinear = FreeLinearAxes(body.constraints_);
    btTransform pose = rigid.getWorldTransform();
    if (freeLinear != glm::vec3(1.0f)) {
        // The solver's position correction may still nudge a frozen axis; put it back.
        btVector3 origin = pose.getOrigin();
        for (int axis = 0; axis < 3; ++axis) {
            if (freeLinear[axis] == 0.0f)
                origin[axis] = record.stepOrigin[axis];
        }
        pose.setOrigin(origin);
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
    }
    btTransform objectPose = pose * record.offset.inverse();
    Transform& transform = *record.transform;
    transform.SetPose(ToGlm(objectPose.getOrigin()), ToGlm(objectPose.getRotation()));
    // Our own write is not a move by code.
    record.seenVersion = transform.worldVersion();
    for (ColliderRecord* part : record.parts)
        part->seenVersion = part->transform->worldVersion();
    for (ColliderRecord* rider : record.riders) {
        PlaceOwn(*rider);
        rider->seenVersion = rider->transform->worldVersion();
    }

    float linearDecay = 1.0f / (1.0f + std::max(body.drag, 0.0f) * dt);
    float angularDecay = 1.0f / (1.0f + std::max(body.angularDrag, 0.0f) * dt);
    body.velocity_ = ToGlm(rigid.getLinearVelocity()) * linearDecay * freeLinear;
    body.angularVelocity_ =
        ToGlm(rigid.getAngularVelocity()) * angularDecay * FreeAngularAxes(body.constraints_);
}

void PhysicsScene::CollectTouches(std::vector<ContactSample>& out) const {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        int deepest = -1;
        btScalar depth = kTouchDistance;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            btScalar distance = manifold->getContactPoint(p).getDistance();
            if (distance <= depth) {
                deepest = p;
                depth = distance;
            }
        }
        if (deepest < 0)
            continue;
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        const ColliderRecord* a = ColliderOf(manifold->getBody0(), point.m_index0);
        const ColliderRecord* b = ColliderOf(manifold->getBody1(), point.m_index1);
        if (!a || !b)
            continue;
        const ProxyInfo& infoA = *ProxyOf(manifold->getBody0());
        const ProxyInfo& infoB = *ProxyOf(manifold->getBody1());
        ContactSample sample;
        sample.colliderA = a->collider;
        sample.bodyA = infoA.body ? infoA.body->body : nullptr;
        sample.velocityA = infoA.body ? infoA.body->stepVelocity : glm::vec3(0.0f);
        sample.triggerA = infoA.trigger;
        sample.colliderB = b->collider;
        sample.bodyB = infoB.body ? infoB.body->body : nullptr;
        sample.velocityB = infoB.body ? infoB.body->stepVelocity : glm::vec3(0.0f);
        sample.triggerB = infoB.trigger;
        sample.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        sample.normal = ToGlm(point.m_normalWorldOnB);
        sample.distance = depth;
        out.push_back(sample);
    }
}

}  // namespace engine::detail
