#pragma once

#include "core/base_trap.h"
#include "platform/engine.h"

namespace content {

// A round post that throws a racer back off it: the racer leaves along the post's normal at its
// speed into the post, but never slower than `strength`, keeping its speed along the post's side.
class BumperKick : public game::BaseTrap {
public:
    float strength = 14;  // units a second

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The velocity (x, z) a racer at `offset` from the post's centre leaves with, having come in
    // with `incoming`.
    static glm::vec2 Rebound(glm::vec2 offset, glm::vec2 incoming, float strength);
};

}  // namespace content
