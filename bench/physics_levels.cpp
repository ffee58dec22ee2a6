/*
 * Builds a walled course of static boxes and sliding racers, once through the engine layer and
 * once on bare Bullet, and advances either by one fixed step at a time. Boxes and Starts turn a
 * Workload into a layout that both constructors read. Each Step then relaunches the racers when
 * due, casts the tilt rays and two box sweeps, and runs one physics step. The two levels stay
 * comparable because each owns a Sequence with the same seed and draws from it in the same order,
 * so a change to one Step needs its twin in the other. Both need at least three racers.
 */
#include "physics_levels.h"

#include <array>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/world.h"

namespace physics_bench {

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
// Measured from the racer's centre: a unit box has its face at 0.5, so a ray along an axis looks
// 0.7 past it.
constexpr float kProbeLength = 1.2f;
constexpr float kSweepLength = 25.0f;
constexpr glm::vec3 kSweepHalf{0.6f, 0.5f, 0.6f};
// Layer 8 holds the walls, 13 and 12 the loose boxes. The floor (7) and the racers (14) are in
// neither mask, so a query starting inside a racer cannot report that racer.
constexpr Physics::LayerMask kTiltMask = (1u << 8) | (1u << 13);
constexpr Physics::LayerMask kTrapMask = 1u << 12;
constexpr int kRacerLayer = 14;
// Racers past the first three stand in rows of eight ahead of the grid, the boxes beyond them.
constexpr int kRowLength = 8;
constexpr float kCrowdSpacing = 1.5f;
constexpr float kCrowdStart = -66.0f;

struct StaticBox {
    glm::vec3 center;
    glm::vec3 size;
    int layer;
};

// Where the crowd's rows end.
float CrowdEnd(const Workload& w) {
    // Rounds up to whole rows, and needs more than three racers: 192 leave 189 for the crowd, (189
    // + 7) / 8 = 24 rows, which end at -66 + 1.5 * 24 = -30.
    const int rows = (w.racers - 3 + kRowLength - 1) / kRowLength;
    return kCrowdStart + kCrowdSpacing * static_cast<float>(rows);
}

// The floor and four walls come first, then w.boxes loose ones standing on the floor, whose top is
// at y = 0. The layer follows from the index: box 5 gets 12, box 6 gets 13, boxes 7 and 8 get 12
// again.
std::vector<StaticBox> Boxes(const Workload& w) {
    std::vector<StaticBox> boxes{
        {{0, -0.5f, -35}, {12, 1, 84}, 7}, {{-6.5f, 1, -35}, {1, 2, 84}, 8},
        {{6.5f, 1, -35}, {1, 2, 84}, 8},   {{0, 1, 7.5f}, {14, 2, 1}, 8},
        {{0, 1, -77.5f}, {14, 2, 1}, 8},
    };
    // Keeps the loose boxes off the starting racers: with 192 racers their centres begin at z =
    // -28, with three at -64, four units ahead of the grid.
    const float nearest = w.racers > 3 ? CrowdEnd(w) + 2.0f : -64.0f;
    Sequence random;
    while (boxes.size() < static_cast<size_t>(w.boxes) + 5) {
        float side = random.Next(0.6f, 1.4f);
        // Braces evaluate left to right, so x is drawn before z. With parentheses the order would
        // be up to the compiler, and so would the level.
        glm::vec3 center{random.Next(-5, 5), side * 0.5f, random.Next(nearest, 4)};
        boxes.push_back({center, {side, side, side}, boxes.size() % 3 == 0 ? 13 : 12});
    }
    return boxes;
}

// Three racers on the grid, then rows of eight from x = -5.25 to 5.25, inside the walls' faces at
// 6. For i = 10 the column is 2 and the row 1, giving x = -2.25 and z = -64.5.
std::vector<glm::vec3> Starts(const Workload& w) {
    std::vector<glm::vec3> starts{{-3, 0.5f, -68}, {0, 0.5f, -68}, {3, 0.5f, -68}};
    for (int i = 0; static_cast<int>(starts.size()) < w.racers; ++i) {
        const float column = static_cast<float>(i % kRowLength);
        const int rowIndex = i / kRowLength;
        const float row = static_cast<float>(rowIndex);
        starts.emplace_back(-5.25f + kCrowdSpacing * column, 0.5f,
                            kCrowdStart + kCrowdSpacing * row);
    }
    // Matters only for fewer than three racers, where it drops the surplus grid places.
    starts.resize(static_cast<size_t>(w.racers));
    return starts;
}

// A level velocity within 1.2 radians of +z, with z flipped in about three launches of ten. The
// three draws are separate statements, which fixes their order in the sequence.
glm::vec3 Launch(Sequence& random) {
    float angle = random.Next(-1.2f, 1.2f);
    float speed = random.Next(20, 50);
    float back = random.Next(0, 1) < 0.3f ? -1.0f : 1.0f;
    return {std::sin(angle) * speed, 0, std::cos(angle) * speed * back};
}

btVector3 Vec(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

// Gives every racer a receiver for enter, stay and exit messages, so that the cost of delivering
// them is part of the measured step.
class Listener : public Component {
public:
    int heard = 0;
    void OnCollisionEnter(const Collision&) override { ++heard; }
    void OnCollisionStay(const Collision&) override { ++heard; }
    void OnCollisionExit(const Collision&) override { ++heard; }
};

// Raw Bullet knows nothing of layers: each object carries its layer in its user index, and the
// queries test it before the narrow phase, as a program on Bullet alone would.
bool InMask(const btBroadphaseProxy* proxy, Physics::LayerMask mask) {
    // The shift needs an index from 0 to 31, so both kinds of object get their layer as user index
    // before they join the world.
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return (mask & (1u << object->getUserIndex())) != 0;
}

struct RawRay : btCollisionWorld::ClosestRayResultCallback {
    RawRay(const btVector3& from, const btVector3& to, Physics::LayerMask mask)
        : ClosestRayResultCallback(from, to), mask(mask) {}
    // Replaces Bullet's own group and mask test, so queries pick the same layers whether or not
    // the objects were added with default filter groups.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }
    Physics::LayerMask mask;
};

// Our box casts skip shapes the box starts in; the raw world asks the same question.
struct RawSweep : btCollisionWorld::ClosestConvexResultCallback {
    RawSweep(const btVector3& from, const btVector3& to, Physics::LayerMask mask)
        : ClosestConvexResultCallback(from, to), mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return InMask(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool worldSpace) override {
        // A fraction of zero means the box overlapped the shape at its start. Returning the
        // closest fraction unchanged ignores that shape and lets the sweep go on to find others.
        if (result.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, worldSpace);
    }
    Physics::LayerMask mask;
};

}  // namespace

// The state wraps modulo 2^32, and its top 24 bits, which a float holds exactly, become a fraction
// from 0 to just under 1. A fraction of 0.5 makes Next(20, 50) return 35.
float Sequence::Next(float low, float high) {
    state_ = state_ * 1664525u + 1013904223u;
    return low + (high - low) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

// ---- through our layer ----

OurLevel::OurLevel(const Workload& workload)
    : workload_(workload), world_(std::make_unique<World>()) {
    for (const StaticBox& b : Boxes(workload_)) {
        GameObject& object = CreateGameObject("block");
        object.SetLayer(b.layer);
        object.transform().SetPosition(b.center);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(b.size);
        box.friction = 0.0f;
    }
    for (glm::vec3 start : Starts(workload_)) {
        GameObject& object = CreateGameObject("racer");
        object.SetLayer(kRacerLayer);
        object.transform().SetPosition(start);
        object.AddComponent<BoxCollider>().friction = 0.0f;
        auto& body = object.AddComponent<Rigidbody>();
        body.drag = 1.0f;
        // Leaves only turning about the vertical axis; the raw bodies get the same through their
        // angular factor of (0, 1, 0).
        body.SetConstraints(RigidbodyConstraints::FreezeRotationX |
                            RigidbodyConstraints::FreezeRotationZ);
        object.AddComponent<Listener>();
        racers_.push_back(&body);
    }
    camera_ = &CreateGameObject("camera").transform();
    // Kept because Step drives the physics directly instead of running a whole world frame.
    physics_ = &world_->GetSubsystem<PhysicsWorld>();
}

OurLevel::~OurLevel() = default;

glm::vec3 OurLevel::RacerPosition(int i) const {
    return racers_[static_cast<size_t>(i)]->transform().position();
}

void OurLevel::Step() {
    // The old count is tested, so the very first step launches; with relaunchEvery at 60 the next
    // launches come at steps 60 and 120.
    if (step_++ % workload_.relaunchEvery == 0) {
        for (Rigidbody* racer : racers_)
            racer->SetVelocity(Launch(random_));
    }
    // The game moves something every frame (its follow camera, at least), so the first query
    // of a step has to look for moves.
    camera_->SetPosition(racers_[0]->transform().position() + glm::vec3(0, 7.3f, -6.6f));
    for (int r = 0; r < workload_.probingRacers; ++r) {
        const Transform& tilted = racers_[static_cast<size_t>(r)]->transform();
        for (glm::vec3 direction :
             {tilted.forward(), -tilted.forward(), -tilted.right(), tilted.right()}) {
            const bool found =
                Physics::Raycast(tilted.position(), direction, kProbeLength, kTiltMask).has_value();
            if (found && workload_.probeUntilHit)
                break;
        }
    }
    for (int i = 1; i < 3; ++i) {
        hits_ +=
            Physics::BoxCast(racers_[static_cast<size_t>(i)]->transform().position(), kSweepHalf,
                             glm::quat(1, 0, 0, 0), {0, 0, 1}, kSweepLength, kTrapMask)
                .has_value();
    }
    physics_->OnFixedStep(kStep);
}

// ---- straight on Bullet ----

RawLevel::RawLevel(const Workload& workload)
    : workload_(workload),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes bounds for active objects only, which spares the static boxes once
    // they are marked as sleeping below.
    if (!workload_.rawDefaults)
        world_.setForceUpdateAllAabbs(false);
    for (const StaticBox& b : Boxes(workload_)) {
        // Bullet takes half extents while StaticBox holds full sizes.
        auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(Vec(b.size * 0.5f)));
        auto& object = statics_.emplace_back(std::make_unique<btCollisionObject>());
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Vec(b.center)));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setFriction(0.0f);
        object->setUserIndex(b.layer);
        if (workload_.rawDefaults) {
            world_.addCollisionObject(object.get());
        } else {
            // Static boxes meet only racers, as our layer's pair rules have it.
            world_.addCollisionObject(object.get(), 1 << b.layer, 1 << kRacerLayer);
            // A new collision object starts out active, so without this its bounds would still be
            // updated every step.
            object->forceActivationState(ISLAND_SLEEPING);
        }
    }
    racerShape_ = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    probe_ = std::make_unique<btBoxShape>(Vec(kSweepHalf));
    btVector3 inertia;
    racerShape_->calculateLocalInertia(1.0f, inertia);
    for (glm::vec3 start : Starts(workload_)) {
        auto& body = racers_.emplace_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, racerShape_.get(), inertia)));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Vec(start)));
        body->setFriction(0.0f);
        body->setAngularFactor(btVector3(0, 1, 0));
        body->setUserIndex(kRacerLayer);
        // Sweeping starts above 0.25 units a step, which is 12.5 a second at 0.02 s. Launches of
        // 20 to 50 cover 0.4 to 1.0 a step, so they begin above it.
        body->setCcdMotionThreshold(0.25f);
        body->setCcdSweptSphereRadius(0.45f);
        if (workload_.rawDefaults) {
            world_.addRigidBody(body.get());
        } else {
            // Bullet wants both sides to accept a pair: a racer accepts everything, a static box
            // accepts only layer 14.
            world_.addRigidBody(body.get(), 1 << kRacerLayer, -1);
            body->forceActivationState(DISABLE_DEACTIVATION);
        }
    }
}

// The world holds plain pointers and, being declared earlier, is destroyed after the bodies and
// boxes. They have to leave it first, or its destructor would touch freed objects.
RawLevel::~RawLevel() {
    for (auto& body : racers_)
        world_.removeRigidBody(body.get());
    for (auto& object : statics_)
        world_.removeCollisionObject(object.get());
}

glm::vec3 RawLevel::RacerPosition(int i) const {
    const btVector3& p = racers_[static_cast<size_t>(i)]->getWorldTransform().getOrigin();
    return {p.x(), p.y(), p.z()};
}

void RawLevel::Step() {
    if (step_++ % workload_.relaunchEvery == 0) {
        for (auto& racer : racers_) {
            // With Bullet's defaults a racer at rest may have fallen asleep, and a sleeping body
            // would not move with its new velocity.
            racer->activate(true);
            racer->setLinearVelocity(Vec(Launch(random_)));
        }
    }
    for (int r = 0; r < workload_.probingRacers; ++r) {
        const btTransform& tilted = racers_[static_cast<size_t>(r)]->getWorldTransform();
        btVector3 forward = tilted.getBasis() * btVector3(0, 0, 1);
        btVector3 right = tilted.getBasis() * btVector3(1, 0, 0);
        // The same order as in OurLevel::Step. It decides how many rays are cast when a probe
        // stops at its first hit.
        for (btVector3 direction : {forward, -forward, -right, right}) {
            btVector3 from = tilted.getOrigin();
            btVector3 to = from + direction * kProbeLength;
            RawRay ray(from, to, kTiltMask);
            world_.rayTest(from, to, ray);
            if (ray.hasHit() && workload_.probeUntilHit)
                break;
        }
    }
    for (int i = 1; i < 3; ++i) {
        btTransform from(btQuaternion::getIdentity(),
                         racers_[static_cast<size_t>(i)]->getWorldTransform().getOrigin());
        btTransform to(btQuaternion::getIdentity(),
                       from.getOrigin() + btVector3(0, 0, kSweepLength));
        RawSweep sweep(from.getOrigin(), to.getOrigin(), kTrapMask);
        world_.convexSweepTest(probe_.get(), from, to, sweep);
        hits_ += sweep.hasHit();
    }
    // Zero substeps makes Bullet run exactly one step of the given length, with no time carried
    // over between calls.
    world_.stepSimulation(kStep, 0, kStep);
    // The same drag as ours, float for float, so that both worlds stay the same world.
    const float linearDecay = 1.0f / (1.0f + 1.0f * kStep);
    // The factors are 1 / 1.02, about 0.980, and 1 / 1.001, about 0.999. They apply after the
    // step, so they first slow the motion of the next one.
    const float angularDecay = 1.0f / (1.0f + 0.05f * kStep);
    for (auto& racer : racers_) {
        racer->setLinearVelocity(racer->getLinearVelocity() * linearDecay);
        racer->setAngularVelocity(racer->getAngularVelocity() * angularDecay);
    }
    // The least a game needs to hear about contacts: which pairs touch.
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
        // A manifold can exist while only the bounds overlap, so a contact point within 0.01 is
        // required. The break counts a pair once a step, however many points it has.
        const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            if (manifold->getContactPoint(p).getDistance() <= 0.01f) {
                ++touching_;
                break;
            }
        }
    }
}

}  // namespace physics_bench
