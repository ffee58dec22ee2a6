#pragma once

#include <string>

namespace engine {
class World;
}

namespace content {

// Registers every scene of the build with the world.
void RegisterScenes(engine::World& world);

// Before a run's first scene loads. A run that starts past the consent scene, in the loading or
// the main scene (for development and tests), first gets what the consent scene leaves behind:
// the analytics logger and the ad manager, initialised as for a returning player.
void PrepareStartAt(const std::string& scene);

// Loads the run's first scene, prepared as above.
void LoadStartScene(engine::World& world, const std::string& scene);

}  // namespace content
