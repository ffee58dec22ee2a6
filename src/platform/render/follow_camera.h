#pragma once

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace engine {

// A virtual follow-camera rig: while its object is active and it is enabled, it places the main
// camera at the follow target plus `offset` (world axes) and turns it towards the look-at target.
// With `smoothTime` above zero the camera closes on its goal exponentially (about 63% of the way
// each `smoothTime` seconds of scaled time); it jumps there on the first frame after enabling.
class FollowCamera final : public Component {
public:
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    glm::vec3 offset{0.0f, 7.3f, -6.6f};
    float smoothTime = 0.0f;

    void SetFollow(Transform* target) { follow = target; }
    void SetLookAt(Transform* target) { lookAt = target; }

    void OnEnable() override { snap_ = true; }
    void LateUpdate() override;

private:
    bool snap_ = true;
};

}  // namespace engine
