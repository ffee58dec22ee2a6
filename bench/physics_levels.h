#pragma once

// The worlds of the physics benchmarks, each built twice from one description: through our layer
// and straight on Bullet, with the same boxes, the same launches and the same queries.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class PhysicsWorld;
class Rigidbody;
class Transform;
class World;
}  // namespace engine

namespace physics_bench {

struct Workload {
    int racers = 3;
    int boxes = 115;  // besides the floor and the four walls
    int relaunchEvery = 60;
    // Whose tilt is probed (the first racers), and whether a probe stops at its first hit as the
    // game's does or always casts all four rays.
    int probingRacers = 1;
    bool probeUntilHit = true;
    // Raw Bullet with its defaults for the world: every bound updated each step, its default
    // filter groups, bodies that may sleep. Otherwise tuned as our layer tunes it. Either way the
    // racers sweep when fast, as any game on Bullet needs (they would tunnel out of the level).
    bool rawDefaults = false;
};

// A level as the game plays it: 120 static boxes in all, three racers, one tilt probe.
inline constexpr Workload kLevel{};
// The reference: floor, walls and 120 boxes, three racers relaunched every 1.5 s, 12 rays (each
// racer's four tilt rays) and the bots' two box casts a step, against Bullet with its defaults.
inline constexpr Workload kReference{3, 120, 75, 3, false, true};
// The same with a crowd of 192 racers.
inline constexpr Workload kCrowd{192, 120, 75, 3, false, true};

// A fixed pseudo-random sequence, so both worlds get the same level and the same launches.
class Sequence {
public:
    float Next(float low, float high);

private:
    std::uint32_t state_ = 12345u;
};

class OurLevel {
public:
    explicit OurLevel(const Workload& workload);
    ~OurLevel();

    void Step();
    glm::vec3 RacerPosition(int i) const;

private:
    Workload workload_;
    std::unique_ptr<engine::World> world_;
    engine::PhysicsWorld* physics_ = nullptr;
    engine::Transform* camera_ = nullptr;
    std::vector<engine::Rigidbody*> racers_;
    Sequence random_;
    int step_ = 0;
    int hits_ = 0;
};

class RawLevel {
public:
    explicit RawLevel(const Workload& workload);
    ~RawLevel();

    void Step();
    glm::vec3 RacerPosition(int i) const;

private:
    Workload workload_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::unique_ptr<btBoxShape> racerShape_;
    std::unique_ptr<btBoxShape> probe_;
    std::vector<std::unique_ptr<btRigidBody>> racers_;
    Sequence random_;
    int step_ = 0;
    int hits_ = 0;
    int touching_ = 0;
};

}  // namespace physics_bench
