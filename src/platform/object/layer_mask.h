#pragma once

#include <cstdint>

namespace engine {

// A set of object layers, one bit per layer: bit n stands for layer n, layer 31 included. Physics
// queries and camera culling both take one.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

}  // namespace engine
