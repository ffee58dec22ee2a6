/*
 * Keeps a record for each registered collider and rigidbody, and builds, changes and takes apart
 * the Bullet objects that stand for them. Add only files a record; a later Sync has Resolve give
 * colliders their roles, then Rebuild put together the bodies marked shapeDirty. A change to a
 * solid part calls Unbuild on its body, which leaves the world and gets that mark, so several
 * changes in one sync cost one rebuild. Bullet holds raw pointers to shapes and proxies, so an
 * object leaves the world before what it points to is freed.
 */
#include "platform/physics/physics_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/pair_rules.h"
#include "platform/physics/shape_factory.h"

namespace engine::detail {

namespace {

const btVector3 kGravity(0.0f, -9.81f, 0.0f);

// Scale is left out because a Bullet pose should be rigid; MakeShape passes it to the shape
// instead.
btTransform ObjectPose(const Transform& t) {
    return ToBullet(t.position(), t.rotation());
}

// The scaled center is an offset in the object's own axes: center (1, 0, 0) at scale (2, 1, 1)
// lies 2 units along its local x. Needs builtShape and builtScale, so MakeShape must have run.
btTransform ColliderFrame(const ColliderRecord& r) {
    btTransform center(btQuaternion::getIdentity(), ToBullet(r.builtShape.center * r.builtScale));
    return ObjectPose(*r.transform) * center;
}

// Origins may differ by 1e-5 units, as the 1e-10 is a squared length. The inner abs is there
// because q and -q are the same rotation. Without some tolerance, rounding alone would make a
// moving body rebuild.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

int Group(int layer) {
    return static_cast<int>(LayerMatrix::Bit(layer));
}

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms, all cleared
// when a world is made: megabytes written for each scene load. A track keeps a few dozen pairs
// in contact; any past the pools come from the heap, as Bullet does when a pool runs out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

// Holds the matrix by reference, so it must outlive the scene. Noting its version here means the
// first sync refilters only if the matrix has changed since.
PhysicsScene::PhysicsScene(const LayerMatrix& layers)
    : layers_(layers),
      layersVersion_(layers.version()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    // Set while the world is still empty, since pairs are tested as they form. Bullet then asks
    // this callback instead of comparing group and mask itself.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(kGravity);
    // Static objects sleep, so only moving ones pay for their bounds each step.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
    // Components leave before their world does; anything left goes now, before Bullet does.
    for (auto& record : colliders_) {
        // Colliders go before bodies because detaching a solid part reaches into its owner's
        // record.
        Detach(*record);
        record->collider->record_ = nullptr;
    }
    for (auto& record : bodies_) {
        Unbuild(*record);
        record->body->record_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

// ---- registration ----

void PhysicsScene::Add(Collider& collider) {
    if (collider.record_)
        return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->transform = &collider.transform();
    record->object = &collider.gameObject();
    record->index = colliders_.size();
    record->proxy.collider = record.get();
    collider.record_ = record.get();
    colliders_.push_back(std::move(record));
    // The record starts Unresolved and has no Bullet object yet; the flag keeps the next sync from
    // returning early.
    structureChanged_ = true;
}

void PhysicsScene::Remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record)
        return;
    Detach(*record);
    collider.record_ = nullptr;
    std::size_t index = record->index;
    // Fills the gap with the last record, so removal needs no shifting: with five colliders,
    // removing index 1 moves record 4 into slot 1. The moved record's index must follow, or its
    // own removal would hit the wrong slot.
    if (index + 1 != colliders_.size()) {
        std::swap(colliders_[index], colliders_.back());
        colliders_[index]->index = index;
    }
    colliders_.pop_back();
}

void PhysicsScene::Add(Rigidbody& body) {
    if (body.record_)
        return;
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    record->transform = &body.transform();
    record->object = &body.gameObject();
    record->index = bodies_.size();
    record->proxy.body = record.get();
    body.record_ = record.get();
    bodies_.push_back(std::move(record));
    // A new body may take over colliders that were static or parked.
    resolveAll_ = true;
}

void PhysicsScene::Remove(Rigidbody& body) {
    BodyRecord* record = body.record_;
    if (!record)
        return;
    // Its parts and riding triggers find their place again at the next sync.
    for (auto& collider : colliders_) {
        // Walks the full collider list because Detach erases from the body's parts and riders,
        // which would upset a loop over those.
        if (collider->owner == record)
            Detach(*collider);
    }
    Unbuild(*record);
    body.record_ = nullptr;
    std::size_t index = record->index;
    if (index + 1 != bodies_.size()) {
        std::swap(bodies_[index], bodies_.back());
        bodies_[index]->index = index;
    }
    bodies_.pop_back();
    resolveAll_ = true;
}

// ---- colliders ----

bool PhysicsScene::Resolve(ColliderRecord& record) {
    // Without a body the collider stands alone. With a registered body a trigger rides along on
    // its own object and a solid becomes a part; with an unregistered one it is parked. Returns
    // true when the record was placed anew, so SyncCollider does nothing more with it.
    ColliderRole role = ColliderRole::Own;
    BodyRecord* owner = nullptr;
    if (Rigidbody* body = record.collider->attachedRigidbody()) {
        if (!body->record_) {
            role = ColliderRole::Parked;
        } else {
            owner = body->record_;
            role = record.collider->isTrigger ? ColliderRole::Own : ColliderRole::Part;
        }
    }
    // The trigger flag needs its own check: a bodiless solid turned trigger keeps both role and
    // owner. Parked records skip it, since parking does not update builtTrigger.
    bool unchanged =
        record.role == role && record.owner == owner &&
        (role == ColliderRole::Parked || record.builtTrigger == record.collider->isTrigger);
    if (unchanged)
        return false;
    Detach(record);
    record.seenVersion = record.transform->worldVersion();
    if (role == ColliderRole::Parked) {
        record.role = ColliderRole::Parked;
        return true;
    }
    // Must come after Detach, as it frees the old shape, and before attaching, as both attach
    // methods read the new shape, center and scale.
    MakeShape(record);
    if (role == ColliderRole::Part) {
        AttachPart(record, *owner);
    } else {
        AttachOwn(record, owner);
    }
    return true;
}

// Harmless on an Unresolved or Parked record, where neither branch runs. Losing a part unbuilds
// the whole body, because its Bullet shape is or contains that part's shape.
void PhysicsScene::Detach(ColliderRecord& record) {
    if (record.role == ColliderRole::Own) {
        RemoveFromWorld(*record.own);
        record.own.reset();
        if (record.owner)
            std::erase(record.owner->riders, &record);
    } else if (record.role == ColliderRole::Part) {
        std::erase(record.owner->parts, &record);
        Unbuild(*record.owner);
    }
    record.role = ColliderRole::Unresolved;
    record.owner = nullptr;
    record.proxy = {nullptr, &record, false};
}

void PhysicsScene::MakeShape(ColliderRecord& record) {
    record.builtShape = record.collider->shape();
    record.builtShapeVersion = record.collider->shapeVersion_;
    record.builtScale = record.transform->lossyScale();
    record.shape = detail::BuildShape(record.builtShape, record.builtScale, record.object->name);
    // Lets ColliderOf get from a compound's child shape back to this record.
    record.shape->setUserPointer(&record);
}

void PhysicsScene::AttachOwn(ColliderRecord& record, BodyRecord* owner) {
    record.role = ColliderRole::Own;
    record.owner = owner;
    record.builtTrigger = record.collider->isTrigger;
    record.builtLayer = record.object->layer();
    record.proxy = {owner, &record, record.builtTrigger};
    record.own = std::make_unique<btCollisionObject>();
    record.own->setCollisionShape(record.shape.get());
    // The address stays good when Remove swaps list entries, since the records themselves sit on
    // the heap and do not move.
    record.own->setUserPointer(&record.proxy);
    record.own->setUserIndex(kOurObjectTag);
    int flags = record.builtTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                    : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    record.own->setCollisionFlags(flags);
    // Set before the object is added, because Bullet works out its bounds from this pose on entry.
    record.own->setWorldTransform(ColliderFrame(record));
    AddToWorld(*record.own, record.builtLayer);
    // A trigger riding on a body moves every step; a static one sleeps.
    record.own->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (owner)
        owner->riders.push_back(&record);
}

void PhysicsScene::AttachPart(ColliderRecord& record, BodyRecord& owner) {
    record.role = ColliderRole::Part;
    record.owner = &owner;
    record.builtTrigger = false;
    record.builtLayer = record.object->layer();
    record.proxy = {&owner, &record, false};
    // The collider's frame as seen from the body: a body at x = 10 and a collider at x = 12, both
    // unrotated and with no center offset, give x = 2.
    record.partPose = ObjectPose(*owner.transform).inverse() * ColliderFrame(record);
    owner.parts.push_back(&record);
    Unbuild(owner);
}

void PhysicsScene::ReplaceShape(ColliderRecord& record) {
    // Bullet must let go of the old shape before it is freed.
    std::unique_ptr<btCollisionShape> old = std::move(record.shape);
    if (record.role == ColliderRole::Part)
        Unbuild(*record.owner);
    if (record.role == ColliderRole::Own)
        RemoveFromWorld(*record.own);
    // The old shape lives until this method returns, past the point where the object is given the
    // new one. A part's body gets its new shape when SyncBody rebuilds it.
    MakeShape(record);
    if (record.role == ColliderRole::Own) {
        record.own->setCollisionShape(record.shape.get());
        record.own->setWorldTransform(ColliderFrame(record));
        AddToWorld(*record.own, record.builtLayer);
    } else if (record.role == ColliderRole::Part) {
        record.partPose = ObjectPose(*record.owner->transform).inverse() * ColliderFrame(record);
    }
}

void PhysicsScene::PlaceOwn(ColliderRecord& record) {
    record.own->setWorldTransform(ColliderFrame(record));
    // Static objects sleep and the world skips their bounds each step, so a moved one must be
    // refreshed by hand.
    world_->updateSingleAabb(record.own.get());
}

// Returns true only if the part moved relative to its body, which calls for a rebuild. When both
// shift by 5 the relative pose stays the same and the body just teleports.
bool PhysicsScene::RefreshPartPose(ColliderRecord& record) {
    btTransform pose = ObjectPose(*record.owner->transform).inverse() * ColliderFrame(record);
    if (SamePose(pose, record.partPose))
        return false;
    record.partPose = pose;
    return true;
}

// ---- bodies ----

void PhysicsScene::Unbuild(BodyRecord& record) {
    // Can be called repeatedly. The btRigidBody is kept for Rebuild to reuse, but lets go of its
    // shape, which may be about to be freed.
    if (record.inWorld) {
        RemoveFromWorld(*record.rigid);
        record.inWorld = false;
    }
    if (record.rigid)
        record.rigid->setCollisionShape(nullptr);
    record.compound.reset();
    record.shapeDirty = true;
    structureChanged_ = true;
}

void PhysicsScene::Rebuild(BodyRecord& record) {
    Unbuild(record);
    btCollisionShape* shape = nullptr;
    if (record.parts.size() == 1) {
        shape = record.parts.front()->shape.get();
        // Bullet's body then sits at the part, not at the object: an object at x = 10 with its
        // part at +2 gives a body at x = 12. WriteBack undoes this with the inverse offset.
        record.offset = record.parts.front()->partPose;
        record.proxy.collider = record.parts.front();
    } else {
        // A body with no parts lands here too, and gets an empty compound that touches nothing.
        record.compound = std::make_unique<btCompoundShape>();
        for (ColliderRecord* part : record.parts) {
            record.compound->addChildShape(part->partPose, part->shape.get());
        }
        shape = record.compound.get();
        record.offset = btTransform::getIdentity();
        record.proxy.collider = nullptr;
    }
    if (!record.rigid) {
        record.rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, shape));
        record.rigid->setUserPointer(&record.proxy);
        record.rigid->setUserIndex(kOurObjectTag);
        // Bullet's damping stays off because WriteBack applies drag itself.
        record.rigid->setDamping(0.0f, 0.0f);
    } else {
        record.rigid->setCollisionShape(shape);
    }
    ApplyBodyFields(record);

    // Continuous collision for single convex shapes: sweep when a step moves the body further
    // than half its thinnest half-extent.
    btScalar threshold = 0.0f;
    btScalar sphere = 0.0f;
    if (record.parts.size() == 1) {
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        btVector3 half = (high - low) * 0.5f;
        btScalar thinnest = std::min({half.x(), half.y(), half.z()});
        threshold = thinnest * 0.5f;
        // A box with half-extents (1, 0.3, 2) gets a threshold of 0.15 and a sphere of 0.27, which
        // fits inside it. The zeros left for a compound turn the sweep off.
        sphere = thinnest * 0.9f;
    }
    record.rigid->setCcdMotionThreshold(threshold);
    record.rigid->setCcdSweptSphereRadius(sphere);

    btTransform pose = ObjectPose(*record.transform) * record.offset;
    record.rigid->setWorldTransform(pose);
    // With both poses equal, a kinematic body starts at rest; Bullet would otherwise read the gap
    // between them as velocity.
    record.rigid->setInterpolationWorldTransform(pose);
    record.seenVersion = record.transform->worldVersion();
    AddToWorld(record);
    record.shapeDirty = false;
}

// Runs within Rebuild and also on a body already in the world, so the collision shape must be set
// first for the inertia. The built values are copies for SyncBody to compare; builtMass is the raw
// field, so a clamped mass does not look changed at every sync.
void PhysicsScene::ApplyBodyFields(BodyRecord& record) {
    const Rigidbody& body = *record.body;
    btRigidBody& rigid = *record.rigid;
    record.builtKinematic = body.kinematic_;
    record.builtMass = body.mass;
    record.builtGravity = body.useGravity;
    record.builtConstraints = body.constraints_;

    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (body.kinematic_)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    if (body.kinematic_) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        // Clamped because Bullet takes a mass of zero to mean immovable.
        btScalar mass = std::max(body.mass, Rigidbody::kMinimumMass);
        btVector3 inertia(0, 0, 0);
        rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
    }
    rigid.updateInertiaTensor();
    if (body.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(kGravity);
    } else {
        // Zero gravity alone would not last: on adding a dynamic body without this flag, Bullet
        // gives it the world's gravity.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    rigid.setLinearFactor(ToBullet(FreeLinearAxes(body.constraints_)));
    rigid.setAngularFactor(ToBullet(FreeAngularAxes(body.constraints_)));
}

// Follows a transform moved by code without a rebuild, leaving velocity alone. Bounds are
// refreshed at once, so a query before the next step finds the body in its new place.
void PhysicsScene::Teleport(BodyRecord& record) {
    btTransform pose = ObjectPose(*record.transform) * record.offset;
    record.rigid->setWorldTransform(pose);
    // A kinematic body keeps its last pose as the start of this step's sweep.
    if (record.Dynamic())
        record.rigid->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(record.rigid.get());
    record.seenVersion = record.transform->worldVersion();
}

// ---- world membership ----

void PhysicsScene::AddToWorld(btCollisionObject& object, int layer) {
    world_->addCollisionObject(&object, Group(layer), static_cast<int>(layers_.Row(layer)));
}

void PhysicsScene::AddToWorld(BodyRecord& record) {
    // Noted on entry, so SyncBody can tell when the object's layer has changed since.
    record.builtLayer = record.object->layer();
    world_->addRigidBody(record.rigid.get(), Group(record.builtLayer),
                         static_cast<int>(layers_.Row(record.builtLayer)));
    // Bodies never sleep: a sleeping body would stop reporting its contacts.
    record.rigid->forceActivationState(DISABLE_DEACTIVATION);
    record.inWorld = true;
}

void PhysicsScene::RemoveFromWorld(btCollisionObject& object) {
    // Serves bodies too: Bullet's dynamics world recognises a rigid body here and also drops it
    // from its list of bodies.
    world_->removeCollisionObject(&object);
}

// Pairs are filtered when they form, so a changed matrix re-adds everything.
void PhysicsScene::Refilter() {
    for (auto& record : colliders_) {
        // Solid parts have no object of their own and are refiltered with their body below.
        if (record->role != ColliderRole::Own)
            continue;
        RemoveFromWorld(*record->own);
        AddToWorld(*record->own, record->builtLayer);
    }
    for (auto& record : bodies_) {
        if (!record->inWorld)
            continue;
        RemoveFromWorld(*record->rigid);
        // The body is out only for a moment, so inWorld is left alone. Adding it also picks up the
        // object's current layer.
        AddToWorld(*record);
    }
}

}  // namespace engine::detail
