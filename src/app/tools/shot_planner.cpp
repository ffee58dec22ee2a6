#include "app/tools/shot_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tools {

namespace {
// Launches must head up the track: the game refuses others until the tutorial's first pull.
constexpr float kMaxAngle = 80.0f;
constexpr float kAngleStep = 10.0f;
constexpr float kPowers[] = {1.0f, 0.85f, 0.7f, 0.55f, 0.42f, 0.3f, 0.2f, 0.12f};
// The chair's drag of 2 takes a launch at v units a second about v / 2 units along the floor.
constexpr float kSlidePerSpeed = 0.5f;
// Slower than this a chair stops at a low barrier rather than climbing it.
constexpr float kClimbSpeed = 18.0f;
// Where a bump leaves the chair: just short of what it met.
constexpr float kChairGap = 0.3f;
// What a bump costs, in units of progress: the chair bounces off somewhere unplanned.
constexpr float kBumpCost = 8.0f;
// Slower than this a chair meeting a wall or an obstacle just comes to rest against it, as a belt
// carries it into the side wall.
constexpr float kGentleBump = 6.0f;
// Into the finish: nothing else comes close.
constexpr float kFinishing = 1000.0f;
constexpr float kNever = -std::numeric_limits<float>::infinity();

glm::vec3 DirectionAt(float degrees) {
    float radians = glm::radians(degrees);
    return {std::sin(radians), 0, std::cos(radians)};
}
}  // namespace

struct ShotPlanner::Outcome {
    Shot shot;
    glm::vec3 end{0};
    float gain = kNever;  // progress up the track, less what a bump costs; kNever into a pit
    bool finishes = false;
};

float ShotPlanner::SlideLength(float speed) {
    return speed * kSlidePerSpeed;
}

bool ShotPlanner::SlidesOnSafely(glm::vec3 bumped, glm::vec3 direction, float onwards,
                                 float margin) const {
    // A chair that bumps a wall or an obstacle at an angle slides on along it, up the track: that
    // way must hold it too.
    if (direction.z <= 0)
        return true;
    onwards *= direction.z;
    return probe_.FloorReach(bumped, {0, 0, 1}, onwards + margin) >= onwards + margin;
}

ShotPlanner::Outcome ShotPlanner::JudgeSlide(glm::vec3 from, const Slide& slide,
                                             float margin) const {
    Outcome outcome;
    glm::vec3 end = from;
    bool bump = false, finishes = false;
    for (size_t i = 0; i < slide.legs.size(); ++i) {
        const SlideLeg& leg = slide.legs[i];
        const PathView view = probe_.Look(leg.from, leg.direction, leg.length + margin);
        float stop = leg.length;
        bool met = false;
        if (view.clear < stop) {
            stop = view.clear;
            met = true;
        }
        if (view.barrier < stop && leg.speed - view.barrier * leg.drag < kClimbSpeed) {
            stop = view.barrier;
            met = true;
        }
        // The chair passes over a leg's floor; where it stops it needs room to spare.
        const bool stops = met || i + 1 == slide.legs.size();
        if (view.floor < stop + (stops ? margin : 0.0f))
            return outcome;
        end = leg.from + leg.direction * stop;
        finishes = finishes || end.z > finishZ_ + 0.5f;
        if (met) {
            const float left = leg.speed - stop * leg.drag;
            bump = left > kGentleBump;
            const glm::vec3 bumped = leg.from + leg.direction * std::max(0.0f, stop - kChairGap);
            if (bump && !SlidesOnSafely(bumped, leg.direction, SlideLength(left), margin))
                return outcome;
            break;
        }
    }
    outcome.end = end;
    outcome.finishes = finishes;
    outcome.gain = (end.z - from.z) - (bump ? kBumpCost : 0.0f);
    return outcome;
}

ShotPlanner::Outcome ShotPlanner::Judge(glm::vec3 from, glm::vec3 direction, const PathView& view,
                                        float power) const {
    const float speed = power * fullSpeed_;
    if (!probe_.pads().empty()) {
        const Slide slide = FollowSlide(probe_.pads(), from, direction * speed);
        if (slide.touchesPads)
            return JudgeSlide(from, slide, kEdgeMargin);
    }
    Outcome outcome;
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
        return outcome;
    if (bump && !SlidesOnSafely(from + direction * std::max(0.0f, stop - kChairGap), direction,
                                SlideLength(speed) - stop, kEdgeMargin)) {
        return outcome;
    }
    outcome.end = from + direction * stop;
    outcome.finishes = outcome.end.z > finishZ_ + 0.5f;
    outcome.gain = (outcome.end.z - from.z) - (bump ? kBumpCost : 0.0f);
    return outcome;
}

bool ShotPlanner::SlideEndsInAPit(glm::vec3 from, glm::vec3 velocity, float margin) const {
    const Slide slide = FollowSlide(probe_.pads(), from, velocity);
    return JudgeSlide(from, slide, margin).gain == kNever;
}

Shot ShotPlanner::Plan(glm::vec3 from) const {
    const float reach = SlideLength(fullSpeed_) + kEdgeMargin;
    std::optional<Outcome> best;
    // Into the finish the fastest and straightest way wins; elsewhere the most progress, the
    // straighter shot among equals, as it wastes less of the pull.
    auto score = [](const Outcome& o) {
        return (o.finishes ? kFinishing + o.shot.power : o.gain) - std::abs(o.shot.angle) * 0.001f;
    };
    for (float angle = -kMaxAngle; angle <= kMaxAngle; angle += kAngleStep) {
        glm::vec3 direction = DirectionAt(angle);
        PathView view = probe_.Look(from, direction, reach);
        for (float power : kPowers) {
            Outcome outcome = Judge(from, direction, view, power);
            outcome.shot = {angle, power, outcome.gain};
            if (outcome.gain > kNever && (!best || score(outcome) > score(*best)))
                best = outcome;
        }
    }
    // Every way is a fall: creep straight on, the least of the risks.
    return best ? best->shot : Shot{0, kPowers[std::size(kPowers) - 1], kNever};
}

}  // namespace tools
