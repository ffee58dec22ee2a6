#include "content/components/trap_motion.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace content {

void SlidingTrap::Start() {
    origin_ = transform().localPosition();
    Active();
}

void SlidingTrap::FixedUpdate() {
    if (!IsActive())
        return;
    clock_ += engine::Time::fixedDeltaTime();
    float phase = static_cast<float>(clock_ / period) * glm::two_pi<float>();
    engine::vec3 p = origin_;
    p[axis] += std::sin(phase) * travel * 0.5f;
    transform().SetLocalPosition(p);
}

void SpinningTrap::Start() {
    Active();
}

void SpinningTrap::FixedUpdate() {
    if (IsActive())
        transform().Rotate({0, speed * engine::Time::fixedDeltaTime(), 0});
}

}  // namespace content
