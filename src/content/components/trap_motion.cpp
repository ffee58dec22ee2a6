/*
 * Moves the traps in FixedUpdate. The sliding and swinging ones work out their place afresh from a
 * clock and a sine, while the spinning one adds a turn to the last. A clock stands still while its
 * trap is inactive, so the motion goes on from where it stopped.
 */
#include "content/components/trap_motion.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/components/hazard_sounds.h"
#include "racers/player.h"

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
    // Half the travel to either side of the origin: with travel 4 and period 3 it is at +2 after
    // 0.75 s and at -2 after 2.25 s.
    p[axis] += std::sin(phase) * travel * 0.5f;
    transform().SetLocalPosition(p);
}

void SwingingTrap::Start() {
    transform().SetLocalEulerAngles({0, angle, 0});
    Active();
}

void SwingingTrap::FixedUpdate() {
    if (!IsActive())
        return;
    clock_ += engine::Time::fixedDeltaTime();
    const float phase = static_cast<float>(clock_ / period) * glm::two_pi<float>();
    // With angle 90 and swing 30 the bar turns between 60 and 120 degrees.
    transform().SetLocalEulerAngles({0, angle + swing * std::sin(phase), 0});
}

void SwingingTrap::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject)
        return;
    if (auto* racer = collision.gameObject->GetComponent<game::Player>())
        HazardSounds::PlayFor(*racer, &HazardClips::arm);
}

void SpinningTrap::Start() {
    Active();
}

void SpinningTrap::FixedUpdate() {
    if (IsActive())
        transform().Rotate({0, speed * engine::Time::fixedDeltaTime(), 0});
}

}  // namespace content
