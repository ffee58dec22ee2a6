#pragma once

#include <initializer_list>

#include "platform/physics/physics.h"

// Which content sits on which physics layer.
namespace game::layers {

inline constexpr int kAimSurface = 5;
inline constexpr int kFloor = 7;
inline constexpr int kWall = 8;
inline constexpr int kTrap = 12;
inline constexpr int kBarrier = 13;
inline constexpr int kRacer = 14;
// Floor pads (boost, slick, conveyor): triggers lying on the floor that only racers touch. No
// probe's mask holds them, so neither the aim, the tilt probe nor the bots' trap probe meets them.
inline constexpr int kPad = 15;
// The shop's turning preview: drawn only by its own camera, into the picture on the panel.
inline constexpr int kPreviewStage = 20;

inline engine::Physics::LayerMask Mask(std::initializer_list<int> layers) {
    engine::Physics::LayerMask mask = 0;
    for (int layer : layers)
        mask |= engine::Physics::LayerMask{1} << layer;
    return mask;
}

}  // namespace game::layers
