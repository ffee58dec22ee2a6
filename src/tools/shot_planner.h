#pragma once

#include <glm/glm.hpp>

#include "tools/track_probe.h"

namespace tools {

// A launch: degrees off straight up the track (positive towards +x) and a power rate 0..1.
struct Shot {
    float angle = 0;
    float power = 0;
};

// Picks the launch a player who reads the track would make from where the chair stands: as far
// up the track as it safely goes, around traps and obstacles, never into a pit, over low barriers
// only fast enough to climb them, with an eye on the launch after it.
class ShotPlanner {
public:
    // `fullSpeed`: the launch speed of a full pull; `finishZ`: where the finish begins;
    // `looksPast`: whether the player weighs where a launch leaves the chair for the next one.
    ShotPlanner(const TrackProbe& probe, float fullSpeed, float finishZ, bool looksPast)
        : probe_(probe), fullSpeed_(fullSpeed), finishZ_(finishZ), looksPast_(looksPast) {}

    Shot Plan(glm::vec3 from) const;
    // How far a launch at this speed slides on open floor.
    static float SlideLength(float speed);

private:
    struct Outcome;
    template <class Visit>
    void EachShot(glm::vec3 from, float angleStep, Visit visit) const;
    Outcome Judge(glm::vec3 from, glm::vec3 direction, const PathView& view, float power) const;
    // The most the best single launch from `from` can gain.
    float BestGain(glm::vec3 from) const;

    const TrackProbe& probe_;
    float fullSpeed_;
    float finishZ_;
    bool looksPast_;
};

}  // namespace tools
