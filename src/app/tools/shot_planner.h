#pragma once

#include <glm/glm.hpp>

#include "app/tools/slide_model.h"
#include "app/tools/track_probe.h"

namespace tools {

// A launch: degrees off straight up the track (positive towards +x) and a power rate 0..1.
struct Shot {
    float angle = 0;
    float power = 0;
    // Progress up the track it is reckoned to make; below zero when it is sure to bump.
    float gain = 0;
};

// Picks the launch a player who reads the track would make from where the chair stands: as far
// up the track as it safely goes, around traps and obstacles, never into a pit, and over low
// barriers only fast enough to climb them.
class ShotPlanner {
public:
    // `fullSpeed`: the launch speed of a full pull; `finishZ`: where the finish begins.
    ShotPlanner(const TrackProbe& probe, float fullSpeed, float finishZ)
        : probe_(probe), fullSpeed_(fullSpeed), finishZ_(finishZ) {}

    // A stop is planned at least this far short of a pit's edge.
    static constexpr float kEdgeMargin = 0.8f;

    Shot Plan(glm::vec3 from) const;
    // How far a launch at this speed slides on open floor.
    static float SlideLength(float speed);
    // Whether a chair sliding from here at this velocity, over the level's pads, ends in a pit or
    // closer than `margin` to one.
    bool SlideEndsInAPit(glm::vec3 from, glm::vec3 velocity, float margin) const;

private:
    struct Outcome;
    Outcome Judge(glm::vec3 from, glm::vec3 direction, const PathView& view, float power) const;
    // The same for a slide that pads turn or speed up, leg by leg.
    Outcome JudgeSlide(glm::vec3 from, const Slide& slide, float margin) const;
    bool SlidesOnSafely(glm::vec3 bumped, glm::vec3 direction, float onwards, float margin) const;

    const TrackProbe& probe_;
    float fullSpeed_;
    float finishZ_;
};

}  // namespace tools
