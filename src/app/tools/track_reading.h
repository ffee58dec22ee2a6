#pragma once

#include <memory>

#include "app/tools/play_style.h"
#include "app/tools/shot_planner.h"
#include "app/tools/track_probe.h"

namespace game {
class Player;
}

namespace tools {

// How a player of one style reads the level on now: the probe that looks along the track and
// the planner that picks launches with it.
struct TrackReading {
    std::unique_ptr<TrackProbe> probe;
    std::unique_ptr<ShotPlanner> planner;
};

TrackReading ReadTrack(const PlayStyle& style, const game::Player& racer);

}  // namespace tools
