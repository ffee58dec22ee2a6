#pragma once

namespace engine {
class World;
}

namespace content {

// Registers every scene of the build with the world.
void RegisterScenes(engine::World& world);

}  // namespace content
