#pragma once

// A real race for the benchmarks: the main scene on level 3 with two bots, the player pulling and
// launching every two seconds while the bots probe and launch on their own, one frame at a time
// at 60 frames per game second, as headless and scripted runs play.

#include <memory>

#include "platform/runtime/world.h"

namespace engine {
class PointerInput;
}

namespace bench_support {

class ScriptedRace {
public:
    explicit ScriptedRace(engine::WorldConfig config);

    engine::World& world() { return *world_; }

    // The level set up, the bots on the grid and the play button pressed; false when the race
    // never starts.
    bool Start();
    // Still on, and short of the launches a race is given.
    bool Racing() const;
    // One frame of the race, with the player's hand on the screen as it would be.
    void Frame();

private:
    static bool Playing();
    engine::PointerInput& Pointer();

    std::unique_ptr<engine::World> world_;
    int frame_ = 0;
};

}  // namespace bench_support
