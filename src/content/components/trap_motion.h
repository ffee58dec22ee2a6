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

// A bar that turns about its centre while it is switched on.
class SpinningTrap : public game::BaseTrap {
public:
    float speed = 90;  // degrees a second; negative turns the other way

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace content
