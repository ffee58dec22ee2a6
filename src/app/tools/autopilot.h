#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "app/tools/play_style.h"
#include "app/tools/pull_gesture.h"
#include "app/tools/track_reading.h"

namespace engine {
class World;
}

namespace tools {

// A player for the human racer who uses only the pointer, as a person does: taps TAP TO PLAY,
// then presses, pulls and lets go on the track, aiming up it around traps, pits and gaps with
// probes like the bots'. It pulls again once the chair has slowed, and brakes and aims anew as
// soon as it sees a launch carrying the chair towards a pit or back down the track. It reads
// what a player sees (the chair, the track, the power line), never the bots' plans, and changes
// nothing in the game. Its own random stream keeps the game's untouched.
class Autopilot {
public:
    Autopilot(PlayStyle style, std::uint64_t seed);
    ~Autopilot();

    // Looks at the game between two frames and moves the pointer for the next one.
    void Act(engine::World& world);

    const PlayStyle& style() const { return style_; }

private:
    struct Pull {
        PullGesture gesture;
        int frames = 0;  // drag frames the pull takes
        int done = 0;
    };

    // Taps `button` a moment after `sign` shows, as a player does who has read the screen.
    void TapWhenShown(engine::World& world, double now, const char* button, const char* sign);
    void ActInRace(engine::World& world, double now);
    void StartPull(engine::World& world, double now);
    void ContinuePull(engine::World& world, double now);
    bool HeadingForTrouble(glm::vec3 position, glm::vec3 velocity) const;
    float Draw(SecondsRange range);
    float Gauss(float spread);

    PlayStyle style_;
    std::mt19937_64 random_;
    std::optional<double> tapAt_;
    bool tapHeld_ = false;
    // The level's track, looked at from the start of the race on.
    TrackReading track_;
    std::uint64_t level_ = 0;
    std::optional<Pull> pull_;
    std::optional<double> pressAt_;
    double watchUntil_ = 0;
    double nextLook_ = 0;
    bool checkLaunch_ = false;
    int lookedAgain_ = 0;
    int cancelledPulls_ = 0;
};

}  // namespace tools
