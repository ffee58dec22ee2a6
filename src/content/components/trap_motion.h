#pragma once

#include "core/base_trap.h"
#include "platform/engine.h"

namespace content {

// A block that slides back and forth along one axis while it is switched on.
class SlidingTrap : public game::BaseTrap {
public:
    int axis = 0;      // 0: x, 2: z
    float travel = 4;  // end to end
    float period = 3;  // seconds there and back

    void Start() override;
    void FixedUpdate() override;

private:
    engine::vec3 origin_{0};
    double clock_ = 0;
};

// A bar that swings to and fro about its pivot while it is switched on: from `angle` out to
// `swing` degrees either side and back, in `period` seconds. It clanks as it hits the player.
class SwingingTrap : public game::BaseTrap {
public:
    float angle = 90;  // degrees off +z towards +x, between swings
    float swing = 30;
    float period = 3;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    double clock_ = 0;
};

// A bar that turns about its centre while it is switched on.
class SpinningTrap : public game::BaseTrap {
public:
    float speed = 90;  // degrees a second; negative turns the other way

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace content
