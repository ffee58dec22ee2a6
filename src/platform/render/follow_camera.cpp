/*
 * Each LateUpdate first moves the main camera towards the follow target and then, from that new
 * position, turns it to the look-at target. Without a main camera it does nothing, and a pending
 * snap stays pending.
 */
#include "platform/render/follow_camera.h"

#include <cmath>

#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/runtime/facades.h"

namespace engine {

void FollowCamera::LateUpdate() {
    Camera* camera = Camera::main();
    if (!camera)
        return;
    Transform& rig = camera->transform();
    if (follow) {
        glm::vec3 goal = follow->position() + offset;
        if (snap_ || smoothTime <= 0.0f) {
            rig.SetPosition(goal);
        } else {
            // With smoothTime 0.5 and a frame of 0.1 s this is 1 - e^-0.2, about 0.18 of the
            // remaining distance. For a goal at rest, the exponential makes two short frames cover
            // the same ground as one long one.
            float blend = 1.0f - std::exp(-Time::deltaTime() / smoothTime);
            rig.SetPosition(glm::mix(rig.position(), goal, blend));
        }
    }
    if (lookAt) {
        glm::vec3 toTarget = lookAt->position() - rig.position();
        if (glm::dot(toTarget, toTarget) > 1e-12f)
            rig.SetRotation(LookRotation(toTarget));
    }
    snap_ = false;
}

}  // namespace engine
