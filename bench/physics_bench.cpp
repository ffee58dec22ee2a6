// The cost of one fixed physics step in a level-sized world: 120 static boxes, 3 racers sliding
// and bumping, 4 ray casts and 2 box casts per step. The same world runs through our layer and
// straight on Bullet with the same settings, and the side-by-side run reports both and the ratio.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/world.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kRelaunchEvery = 60;
constexpr float kProbeLength = 1.2f;
constexpr float kSweepLength = 25.0f;
constexpr glm::vec3 kSweepHalf{0.6f, 0.5f, 0.6f};
constexpr Physics::LayerMask kTiltMask = (1u << 8) | (1u << 13);
constexpr Physics::LayerMask kTrapMask = 1u << 12;
constexpr int kRacerLayer = 14;

struct StaticBox {
    glm::vec3 center;
    glm::vec3 size;
    int layer;
};

// A fixed pseudo-random sequence, so both worlds get the same level and the same launches.
class Sequence {
public:
    float Next(float low, float high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_ = 12345u;
};

std::vector<StaticBox> Level() {
    std::vector<StaticBox> boxes{
        {{0, -0.5f, -35}, {12, 1, 84}, 7}, {{-6.5f, 1, -35}, {1, 2, 84}, 8},
        {{6.5f, 1, -35}, {1, 2, 84}, 8},   {{0, 1, 7.5f}, {14, 2, 1}, 8},
        {{0, 1, -77.5f}, {14, 2, 1}, 8},
    };
    Sequence random;
    while (boxes.size() < 120) {
        float side = random.Next(0.6f, 1.4f);
        glm::vec3 center{random.Next(-5, 5), side * 0.5f, random.Next(-64, 4)};
        boxes.push_back({center, {side, side, side}, boxes.size() % 3 == 0 ? 13 : 12});
    }
    return boxes;
}

const std::array<glm::vec3, 3> kStarts{glm::vec3(-3, 0.5f, -68), glm::vec3(0, 0.5f, -68),
                                       glm::vec3(3, 0.5f, -68)};

glm::vec3 Launch(Sequence& random) {
    float angle = random.Next(-1.2f, 1.2f);
    float speed = random.Next(20, 50);
    float back = random.Next(0, 1) < 0.3f ? -1.0f : 1.0f;
    return {std::sin(angle) * speed, 0, std::cos(angle) * speed * back};
}

// ---- through our layer ----

class Listener : public Component {
public:
    int heard = 0;
    void OnCollisionEnter(const Collision&) override { ++heard; }
    void OnCollisionStay(const Collision&) override { ++heard; }
    void OnCollisionExit(const Collision&) override { ++heard; }
};

class OurLevel {
public:
    OurLevel() : world_(std::make_unique<World>()) {
        for (const StaticBox& b : Level()) {
            GameObject& object = CreateGameObject("block");
            object.SetLayer(b.layer);
            object.transform().SetPosition(b.center);
            auto& box = object.AddComponent<BoxCollider>();
            box.SetSize(b.size);
            box.friction = 0.0f;
        }
        for (glm::vec3 start : kStarts) {
            GameObject& object = CreateGameObject("racer");
            object.SetLayer(kRacerLayer);
            object.transform().SetPosition(start);
            object.AddComponent<BoxCollider>().friction = 0.0f;
            auto& body = object.AddComponent<Rigidbody>();
            body.drag = 1.0f;
            body.SetConstraints(RigidbodyConstraints::FreezeRotationX |
                                RigidbodyConstraints::FreezeRotationZ);
            object.AddComponent<Listener>();
            racers_.push_back(&body);
        }
        camera_ = &CreateGameObject("camera").transform();
        physics_ = &world_->GetSubsystem<PhysicsWorld>();
    }

    glm::vec3 RacerPosition(int i) const { return racers_[i]->transform().position(); }

    void Step() {
        if (step_++ % kRelaunchEvery == 0) {
            for (Rigidbody* racer : racers_)
                racer->SetVelocity(Launch(random_));
        }
        Transform& tilted = racers_[0]->transform();
        // The game moves something every frame (its follow camera, at least), so the first query
        // of a step has to look for moves.
        camera_->SetPosition(tilted.position() + glm::vec3(0, 7.3f, -6.6f));
        RaycastHit hit;
        for (glm::vec3 direction :
             {tilted.forward(), -tilted.forward(), -tilted.right(), tilted.right()}) {
            if (Physics::Raycast(tilted.position(), direction, kProbeLength, kTiltMask, hit))
                break;
        }
        for (int i = 1; i < 3; ++i) {
            hits_ += Physics::BoxCast(racers_[i]->transform().position(), kSweepHalf, {0, 0, 1},
                                      glm::quat(1, 0, 0, 0), hit, kSweepLength, kTrapMask);
        }
        physics_->OnFixedStep(kStep);
    }

private:
    std::unique_ptr<World> world_;
    PhysicsWorld* physics_ = nullptr;
    Transform* camera_ = nullptr;
    std::vector<Rigidbody*> racers_;
    Sequence random_;
    int step_ = 0;
    int hits_ = 0;
};

// ---- straight on Bullet ----

// Our box casts skip shapes the box starts in; the raw world asks the same question.
struct NearestSweepOutside : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool worldSpace) override {
        if (result.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, worldSpace);
    }
};

class RawLevel {
public:
    RawLevel()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        for (const StaticBox& b : Level()) {
            auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(Vec(b.size * 0.5f)));
            auto& object = statics_.emplace_back(std::make_unique<btCollisionObject>());
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Vec(b.center)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setFriction(0.0f);
            // Static boxes meet only racers, as our layer's pair rules have it.
            world_.addCollisionObject(object.get(), 1 << b.layer, 1 << kRacerLayer);
            object->forceActivationState(ISLAND_SLEEPING);
        }
        racerShape_ = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia;
        racerShape_->calculateLocalInertia(1.0f, inertia);
        for (glm::vec3 start : kStarts) {
            auto& body = racers_.emplace_back(
                std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(
                    1.0f, nullptr, racerShape_.get(), inertia)));
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Vec(start)));
            body->setFriction(0.0f);
            body->setAngularFactor(btVector3(0, 1, 0));
            body->setCcdMotionThreshold(0.25f);
            body->setCcdSweptSphereRadius(0.45f);
            world_.addRigidBody(body.get(), 1 << kRacerLayer, -1);
            body->forceActivationState(DISABLE_DEACTIVATION);
        }
    }
    ~RawLevel() {
        for (auto& body : racers_)
            world_.removeRigidBody(body.get());
        for (auto& object : statics_)
            world_.removeCollisionObject(object.get());
    }

    glm::vec3 RacerPosition(int i) const {
        const btVector3& p = racers_[i]->getWorldTransform().getOrigin();
        return {p.x(), p.y(), p.z()};
    }

    void Step() {
        if (step_++ % kRelaunchEvery == 0) {
            for (auto& racer : racers_)
                racer->setLinearVelocity(Vec(Launch(random_)));
        }
        const btTransform& tilted = racers_[0]->getWorldTransform();
        btVector3 forward = tilted.getBasis() * btVector3(0, 0, 1);
        btVector3 right = tilted.getBasis() * btVector3(1, 0, 0);
        for (btVector3 direction : {forward, -forward, -right, right}) {
            btVector3 from = tilted.getOrigin();
            btVector3 to = from + direction * kProbeLength;
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            ray.m_collisionFilterGroup = -1;
            ray.m_collisionFilterMask = static_cast<int>(kTiltMask);
            world_.rayTest(from, to, ray);
            if (ray.hasHit())
                break;
        }
        btBoxShape probe(Vec(kSweepHalf));
        for (int i = 1; i < 3; ++i) {
            btTransform from(btQuaternion::getIdentity(),
                             racers_[i]->getWorldTransform().getOrigin());
            btTransform to(btQuaternion::getIdentity(),
                           from.getOrigin() + btVector3(0, 0, kSweepLength));
            NearestSweepOutside sweep(from.getOrigin(), to.getOrigin());
            sweep.m_collisionFilterGroup = -1;
            sweep.m_collisionFilterMask = static_cast<int>(kTrapMask);
            world_.convexSweepTest(&probe, from, to, sweep);
            hits_ += sweep.hasHit();
        }
        world_.stepSimulation(kStep, 0, kStep);
        // The same drag as ours, float for float, so that both worlds stay the same world.
        const float linearDecay = 1.0f / (1.0f + 1.0f * kStep);
        const float angularDecay = 1.0f / (1.0f + 0.05f * kStep);
        for (auto& racer : racers_) {
            racer->setLinearVelocity(racer->getLinearVelocity() * linearDecay);
            racer->setAngularVelocity(racer->getAngularVelocity() * angularDecay);
        }
        // The least a game needs to hear about contacts: which pairs touch.
        for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                if (manifold->getContactPoint(p).getDistance() <= 0.01f) {
                    ++touching_;
                    break;
                }
            }
        }
    }

private:
    static btVector3 Vec(glm::vec3 v) { return {v.x, v.y, v.z}; }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::unique_ptr<btBoxShape> racerShape_;
    std::vector<std::unique_ptr<btRigidBody>> racers_;
    Sequence random_;
    int step_ = 0;
    int hits_ = 0;
    int touching_ = 0;
};

template <class Level>
void WarmUp(Level& level) {
    for (int i = 0; i < 2 * kRelaunchEvery; ++i)
        level.Step();
}

void BM_PhysicsStepOurLayer(benchmark::State& state) {
    OurLevel level;
    WarmUp(level);
    for (auto _ : state)
        level.Step();
}
BENCHMARK(BM_PhysicsStepOurLayer)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRawBullet(benchmark::State& state) {
    RawLevel level;
    WarmUp(level);
    for (auto _ : state)
        level.Step();
}
BENCHMARK(BM_PhysicsStepRawBullet)->Unit(benchmark::kMicrosecond);

// Both worlds in the same run, in alternating blocks of steps; medians of the block times keep a
// busy machine's hiccups out of the ratio.
void BM_PhysicsStepSideBySide(benchmark::State& state) {
    constexpr int kBlock = 50;
    OurLevel ours;
    RawLevel raw;
    WarmUp(ours);
    WarmUp(raw);
    using Clock = std::chrono::steady_clock;
    std::vector<double> oursBlocks;
    std::vector<double> rawBlocks;
    auto timeBlock = [](auto& level) {
        auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i)
            level.Step();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kBlock;
    };
    for (auto _ : state) {
        oursBlocks.push_back(timeBlock(ours));
        rawBlocks.push_back(timeBlock(raw));
    }
    auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    double oursStep = median(oursBlocks);
    double rawStep = median(rawBlocks);
    state.counters["ours_us"] = oursStep;
    state.counters["raw_us"] = rawStep;
    state.counters["ratio"] = oursStep / rawStep;
    // How far the two worlds' racers have drifted apart: zero when both ran the same world.
    float drift = 0.0f;
    for (int i = 0; i < 3; ++i)
        drift += glm::length(ours.RacerPosition(i) - raw.RacerPosition(i));
    state.counters["drift"] = drift;
}
BENCHMARK(BM_PhysicsStepSideBySide)->Unit(benchmark::kMicrosecond);

}  // namespace
