#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/base_trap.h"
#include "platform/engine.h"

namespace game {
class Player;
}

namespace content {

// A pad lying on the floor that acts on the racers riding over it: a racer is on it while its
// centre is over the pad's trigger and no higher than the trigger's top. The trigger tells the
// pad who comes near; the pad then watches each of them step by step until they are away again.
class FloorPad : public game::BaseTrap {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Whatever a pad changed on its riders goes back when it is switched off or goes.
    void Disable() override;
    void OnDisable() override;

protected:
    virtual void OnRiderEnter(game::Player& /*racer*/) {}
    virtual void WhileRiding(game::Player& /*racer*/) {}
    virtual void OnRiderLeave(game::Player& /*racer*/) {}

private:
    struct Rider {
        engine::Ref<game::Player> racer;
        bool on = false;
    };
    // Where the racer's centre is against the pad's trigger box, grown by `margin` on each side.
    bool Within(const game::Player& racer, float margin) const;
    void ReleaseAll();

    std::vector<Rider> riders_;
};

// Adds speed up the track to a racer as it rides onto the strip.
class BoostPad : public FloorPad {
public:
    float speed = 12;  // units a second
    // The most a boost leaves a racer with, a little over a full launch.
    static constexpr float kMostSpeed = 55.0f;
    // A racer's velocity once a strip adding `speed` has kicked it.
    static engine::vec3 Kicked(engine::vec3 velocity, float speed);

protected:
    void OnRiderEnter(game::Player& racer) override;
};

// Lets a racer slide on with little drag while it is on the patch. The racer sets its own drag
// (after its first stop, at each stop): the patch takes that as the racer's own, keeps the lower
// one while the racer is on it, and gives the racer its own back as it leaves.
class SlickPad : public FloorPad {
public:
    float drag = 0.3f;

protected:
    void OnRiderEnter(game::Player& racer) override;
    void WhileRiding(game::Player& racer) override;
    void OnRiderLeave(game::Player& racer) override;

private:
    struct Kept {
        float own = 0;  // the racer's drag
        float set = 0;  // what the patch gave it
    };
    std::unordered_map<std::uint64_t, Kept> kept_;
};

// Carries a racer sideways: on the belt its speed along x settles at `drift` within a fraction of
// a second, whatever its drag; along z it slides as it would.
class ConveyorPad : public FloorPad {
public:
    float drift = 3;  // units a second along x; the sign is the direction
    // The belt's chevrons, which run along with it.
    engine::Ref<engine::GameObject> marks;
    // How quickly the belt takes a racer along: the share of the difference closed each second.
    static constexpr float kGrip = 8.0f;
    // A racer's speed along x after one step of length `dt` on the belt, drag `drag` included.
    static float BeltSpeed(float speedAlongX, float drift, float drag, float dt);

    void Update() override;

protected:
    void OnRiderEnter(game::Player& racer) override;
    void WhileRiding(game::Player& racer) override;
};

}  // namespace content
