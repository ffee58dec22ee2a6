#pragma once

#include <cstdint>
#include <functional>

#include "app/tools/play_style.h"
#include "content/formats/level_file.h"

namespace engine {
class World;
}

namespace tools {

// How one headless race of the autopilot ended.
struct RaceResult {
    // The player lost by falling, into a pit or over a wall.
    enum class Outcome { PlayerWon, BotWon, FellIntoPit, FellOverWall, NoEnd };
    Outcome outcome = Outcome::NoEnd;
    // From the level's start (the main scene loading, before the bots take their places and the
    // player taps TAP TO PLAY) to the moment the race was decided.
    double seconds = 0;
    int launches = 0;
    // Racers, the player or bots, that left the track over a wall before the race was decided.
    int overWall = 0;
    // Bots in the race, those that fell into a pit and those that stood still (a wedged bot)
    // before it was decided.
    int bots = 0;
    int botFalls = 0;
    int stillBots = 0;
};

struct RaceSetup {
    int level = 1;
    PlayStyle style;
    std::uint64_t seed = 1;
    // A race not decided this long after the level's start counts as never ending.
    double limitSeconds = 60;
    // A layout to play in the level's place (one being tried out), instead of its file's.
    const content::LevelLayout* layout = nullptr;
    // Looks at the world after each frame of the race, if set: for a test to follow the racers.
    std::function<void(const engine::World&)> afterEachFrame;
};

// Plays one level headless from a fresh in-memory store set to that level, with the autopilot
// for the player, until the race is decided or the time limit passes.
RaceResult PlayRace(const RaceSetup& setup);

}  // namespace tools
