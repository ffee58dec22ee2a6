#pragma once

#include <cstddef>
#include <optional>

#include "app/tools/fall_watch.h"
#include "app/tools/race_run.h"
#include "app/tools/still_watch.h"

namespace engine {
class World;
}

namespace tools {

// Follows a level through the trace kept in memory: when it started (the main scene loading), the
// player's launches, and how and when its race was decided (the first racer in the finish, or
// the player's fall); where the racers that left the track went, and which bots stood still.
class RaceWatch {
public:
    // Looks at the racers, then reads the trace lines that came since the last look.
    void Look(const engine::World& world);

    std::optional<double> startedAt() const { return startedAt_; }
    bool decided() const { return decidedAt_.has_value(); }
    // The outcome so far: NoEnd until decided.
    RaceResult Result() const;

private:
    size_t seen_ = 0;
    std::optional<double> startedAt_;
    std::optional<double> decidedAt_;
    RaceResult::Outcome outcome_ = RaceResult::Outcome::NoEnd;
    int launches_ = 0;
    FallWatch falls_;
    StillWatch stills_;
};

}  // namespace tools
