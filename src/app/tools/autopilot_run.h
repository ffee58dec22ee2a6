#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/tools/autopilot.h"
#include "app/tools/race_watch.h"

namespace engine {
class World;
}

namespace tools {

// The autopilot playing a run of the game, and the race it plays, followed through the trace
// (which the world keeps in memory).
class AutopilotRun {
public:
    AutopilotRun(PlayStyle style, std::uint64_t seed) : pilot_(std::move(style), seed) {}

    // One headless frame: the autopilot acts, the frame runs, the race is looked at.
    void Step(engine::World& world);
    // Acts before a frame the caller runs (a window keeps its own pace), then looks.
    void Act(engine::World& world) { pilot_.Act(world); }
    void Look(engine::World& world);

    // Headless: plays until the race is decided, or until `limit` seconds have passed since the
    // level started (then the race counts as never ending).
    RaceResult PlayRace(engine::World& world, double limit,
                        const std::function<void(const engine::World&)>& afterEachFrame = {});
    // Headless: plays the race, then lets its ending show; or exactly `seconds` of game time.
    void PlayHeadless(engine::World& world, std::optional<double> seconds);

    const RaceWatch& watch() const { return watch_; }
    // One line on how the race went.
    void Report(std::FILE* out) const;

private:
    Autopilot pilot_;
    RaceWatch watch_;
};

}  // namespace tools
