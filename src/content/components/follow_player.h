#pragma once

#include "platform/engine.h"

namespace content {

// Keeps its object where the player's racer is, so the aim's line starts at the racer.
class FollowPlayer : public engine::Component {
public:
    void LateUpdate() override;
};

// Keeps the camera's clear colour the fog's, so the far track melts into the sky.
class SkyMatchesFog : public engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace content
