/*
 * Throws a racer off a round post on contact. OnCollisionEnter ignores objects without a racer and
 * body, and passes the flat x and z parts to Rebound, leaving the vertical speed as it was.
 */
#include "content/components/bumper_kick.h"

#include <algorithm>

#include "content/components/hazard_sounds.h"
#include "racers/player.h"

namespace content {

void BumperKick::Start() {
    Active();
}

glm::vec2 BumperKick::Rebound(glm::vec2 offset, glm::vec2 incoming, float strength) {
    // Dead on the centre, the racer goes back the way it came.
    glm::vec2 normal = glm::length(offset) > 1e-4f     ? glm::normalize(offset)
                       : glm::length(incoming) > 1e-4f ? -glm::normalize(incoming)
                                                       : glm::vec2(0, -1);
    // `into` is the speed towards the post. With offset (0, -1) and incoming (3, 10) it is 10,
    // `along` is (3, 0), and a strength of 14 gives (3, -14); coming in at 20 would give (3, -20).
    const float into = -glm::dot(incoming, normal);
    const glm::vec2 along = incoming + into * normal;
    return along + normal * std::max(strength, into);
}

void BumperKick::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsActive() || !collision.gameObject)
        return;
    auto* racer = collision.gameObject->GetComponent<game::Player>();
    if (!racer || !racer->rgBody)
        return;
    engine::Rigidbody& body = *racer->rgBody;
    const engine::vec3 offset = racer->transform().position() - transform().position();
    // The racer's velocity as the step began, before the contact turned it.
    const engine::vec3 incoming = collision.relativeVelocity;
    const glm::vec2 out = Rebound({offset.x, offset.z}, {incoming.x, incoming.z}, strength);
    body.SetVelocity({out.x, body.velocity().y, out.y});
    HazardSounds::PlayFor(*racer, &HazardClips::bumper);
}

}  // namespace content
