#include "tools/shot_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tools {

namespace {
constexpr float kMaxAngle = 60.0f;
constexpr float kAngleStep = 7.5f;
constexpr float kPowers[] = {1.0f, 0.85f, 0.7f, 0.55f, 0.42f, 0.3f, 0.2f};
// The chair's drag of 2 takes a launch at v units a second about v / 2 units along the floor.
constexpr float kSlidePerSpeed = 0.5f;
// Slower than this a chair stops at a low barrier rather than climbing it.
constexpr float kClimbSpeed = 18.0f;
// A stop is planned at least this far short of a pit's edge.
constexpr float kEdgeMargin = 0.8f;
// How far past the stop the player looks for a clear way on.
constexpr float kLookOn = 12.0f;
// What a bump costs, in units of progress: the chair bounces back and the aim is lost.
constexpr float kBumpCost = 4.0f;
constexpr float kFinishing = 1000.0f;

glm::vec3 DirectionAt(float degrees) {
    float radians = glm::radians(degrees);
    return {std::sin(radians), 0, std::cos(radians)};
}
}  // namespace

float ShotPlanner::SlideLength(float speed) {
    return speed * kSlidePerSpeed;
}

Shot ShotPlanner::Plan(glm::vec3 from) const {
    Shot best;
    float bestScore = -std::numeric_limits<float>::infinity();
    const float reach = SlideLength(fullSpeed_) + kEdgeMargin;
    for (float angle = -kMaxAngle; angle <= kMaxAngle; angle += kAngleStep) {
        glm::vec3 direction = DirectionAt(angle);
        PathView view = probe_.Look(from, direction, reach);
        for (float power : kPowers) {
            float score = Score(from, direction, view, power);
            // Straighter shots win ties: they waste less of the pull.
            score -= std::abs(angle) * 0.001f;
            if (score > bestScore) {
                bestScore = score;
                best = {angle, power};
            }
        }
    }
    return best;
}

float ShotPlanner::Score(glm::vec3 from, glm::vec3 direction, const PathView& view,
                         float power) const {
    const float speed = power * fullSpeed_;
    float stop = SlideLength(speed);
    bool bump = false;
    if (view.clear < stop) {
        stop = view.clear;
        bump = true;
    }
    if (view.barrier < stop && speed - view.barrier / kSlidePerSpeed < kClimbSpeed) {
        stop = view.barrier;
        bump = true;
    }
    if (view.floor < stop + kEdgeMargin)
        return -std::numeric_limits<float>::infinity();
    const glm::vec3 end = from + direction * stop;
    // Into the finish: the fastest way in wins.
    if (end.z > finishZ_ + 0.5f)
        return kFinishing + power;
    PathView on = probe_.Look(end, {0, 0, 1}, kLookOn);
    float openness = std::min({on.clear, on.floor, kLookOn});
    return (end.z - from.z) + 0.3f * openness - (bump ? kBumpCost : 0.0f);
}

}  // namespace tools
